/*
 * Checks the manager that takes panel requests into a queue and sends them from a worker thread.
 * The tests replace the sender with a function that records its calls, and message boxes are
 * answered by a responder, so failures can be observed without a user. Requests are queued before
 * the worker starts, which fixes their order. Data shared with the worker is guarded by a mutex,
 * or read only after the worker has been joined.
 */
#include "QJManager.h"
#include "QJPanelFixture.h"

#include <condition_variable>
#include <mutex>

namespace
{
class QJManagerTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        // The variable has to point to the test's folder before a manager starts, and it belongs
        // to the whole process, so it is removed again after each test.
        setenv("VARC_ROOT", folder.Path().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("VARC_ROOT");
        QJPanelFixture::TearDown();
    }

    // The defaults describe a request that should be sent; tests change one argument to get a
    // request that should be skipped.
    static std::unique_ptr<QJMgrMsg> Request(const std::string& name, const std::string& model = "ZEB-QJ32",
                                             int type = QJMgrMsg::kProgramPanel)
    {
        auto request = std::make_unique<QJMgrMsg>();
        request->SetType(type);
        request->SetDeviceName(name);
        request->SetModel(model);
        return request;
    }

    // Waits, without a fixed sleep, until the condition holds (60 s at most:
    // each text takes about a second under the sanitizers on a loaded machine).
    template <typename Condition>
    bool WaitFor(Condition condition)
    {
        // The condition is evaluated with the mutex held, so it may read data the sender changes
        // under the same mutex, but it must not lock that mutex itself. The result is false if the
        // time runs out first.
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), condition);
    }
    void Notify()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
};

// A message box that stays open until the test closes it.
class HeldMessageBox : public IMessageBoxResponder
{
public:
    // The previous responder is kept and put back at the end, so the box must outlive every thread
    // that may still ask it.
    HeldMessageBox() : previous_(SetMessageBoxResponder(this)) {}
    ~HeldMessageBox() override { SetMessageBoxResponder(previous_); }

    // Blocks the calling thread with no time limit until Close is called. The wait releases the
    // mutex, which lets WaitShown and Close in meanwhile.
    int Answer(const MessageBoxCall& call) override
    {
        std::unique_lock<std::mutex> lock(mutex_);
        text_ = call.text;
        shown_.notify_all();
        closed_.wait(lock, [this] { return close_; });
        return FirstButtonOf(call.type);
    }
    // Returns an empty text if no box appears within the time limit, so the caller's comparison
    // fails instead of the test hanging.
    std::string WaitShown()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        shown_.wait_for(lock, std::chrono::seconds(60), [this] { return !text_.empty(); });
        return text_;
    }
    void Close()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The flag is set under the mutex and stays set, so a box that opens after Close returns
        // at once.
        close_ = true;
        closed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable shown_;
    std::condition_variable closed_;
    std::string text_;
    bool close_ = false;
    IMessageBoxResponder* previous_;
};
} // namespace

TEST_F(QJManagerTest, QueuedPanelsAreSentOneAfterAnother)
{
    for (const char* name : {"QJA", "QJB", "QJC"})
        CreatePanel(name, "ZEB-QJ32");
    // These are declared before the manager because the sender refers to them and they have to
    // outlive it.
    std::vector<std::string> sent;
    int inside = 0;
    int mostInside = 0;
    QJManager manager;
    manager.SetSender(
        [&](const std::string& name, const std::string& path)
        {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                mostInside = std::max(mostInside, ++inside);
            }
            // The mutex is free here on purpose, so that a second sender running at the same time
            // could enter and raise mostInside to 2.
            EXPECT_NE(path.find(name + "_ZEB-QJ32_"), std::string::npos) << path;
            std::lock_guard<std::mutex> lock(mutex_);
            --inside;
            sent.push_back(name);
            changed_.notify_all();
        });
    for (const char* name : {"QJA", "QJB", "QJC"})
        ASSERT_TRUE(manager.QueueMessage(Request(name)));
    // A request of type 0 is not a programming request, and the expected list has no second QJA.
    manager.QueueMessage(Request("QJA", "ZEB-QJ32", 0));
    ASSERT_TRUE(manager.Start());
    ASSERT_TRUE(WaitFor([&] { return sent.size() == 3; }));
    EXPECT_EQ(sent, (std::vector<std::string>{"QJA", "QJB", "QJC"}));
    EXPECT_EQ(mostInside, 1);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(QJManagerTest, AMissingPanelIsReportedAndOtherModelsAreSkipped)
{
    QJManager manager;
    bool sent = false;
    manager.SetSender([&](const std::string&, const std::string&) { sent = true; });
    manager.QueueMessage(Request("KOR1", "KOR-32"));
    manager.QueueMessage(Request("ABSENT"));
    ASSERT_TRUE(manager.Start());
    // The message recorder does not signal the test, so it is polled: 6000 passes of 10 ms give up
    // to 60 seconds.
    for (int pass = 0; pass < 6000 && messages.Calls().empty(); ++pass)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    manager.Stop(true);
    // After the join the worker can no longer write the flag or add messages, so both can be read
    // without a lock.
    manager.JoinWorker();
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, "Programming device ABSENT Failed. No Panel Data Exists");
    EXPECT_FALSE(sent);
}

TEST_F(QJManagerTest, QuittingWhileTheBoxIsOpenJoinsTheWorker)
{
    HeldMessageBox box;
    auto manager = std::make_unique<QJManager>();
    manager->QueueMessage(Request("ABSENT"));
    ASSERT_TRUE(manager->Start());
    EXPECT_EQ(box.WaitShown(), "Programming device ABSENT Failed. No Panel Data Exists");
    // Stopping clears the running state at once but cannot end a worker that is blocked in its
    // box, so the manager stays busy.
    manager->Stop(true);
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_TRUE(manager->IsBusy()) << "the worker still waits for its box";
    // Destroying the manager waits for the worker, which waits for the box, so another thread has
    // to close it or the test would hang.
    std::thread closer([&box] { box.Close(); });
    manager.reset();
    closer.join();
}

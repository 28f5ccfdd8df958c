/*
 * Supplies what the transfer tests share: a polling wait, a recorder for the device manager's
 * messages and a fixture that ties both sides to a temporary directory. The manager delivers
 * messages to the recorder through a static callback, and tests poll the recorded copies until the
 * expected one appears. The fixture prepares the manager but leaves starting it to the test; its
 * destructor stops it.
 */
#pragma once

#include "DevMgrCBMsgDownloadUpdate.h"
#include "DeviceManager.h"
#include "PathMapping.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "TransferControllerStandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Polls a condition until it holds or the time is up.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(10000))
{
    const auto due = std::chrono::steady_clock::now() + timeout;
    // The condition is tried before the clock is read, so it runs at least once, even with a
    // timeout of zero.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= due)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The application's side of the device manager's callback: it keeps a copy
// of every message and, like the application, lets the manager write the
// import record a progress message asks for.
class MessageRecorder
{
public:
    // An empty optional stands for a null text, which stays distinct from an empty string.
    struct Entry
    {
        int kind = 0;
        std::optional<std::string> first;
        std::optional<std::string> text;
        std::optional<std::string> model;
        std::optional<std::string> localFolder;
        ControllerStatus status;
    };

    // The message is destroyed when this returns, so Record copies each text it keeps.
    static void Callback(void* self, std::unique_ptr<DevMgrCBMsg> message)
    {
        static_cast<MessageRecorder*>(self)->Record(*message);
    }

    std::vector<Entry> Entries() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return entries_;
    }
    std::vector<Entry> OfKind(int kind) const
    {
        std::vector<Entry> found;
        for (const Entry& entry : Entries())
            if (entry.kind == kind)
                found.push_back(entry);
        return found;
    }
    bool HasText(const std::string& text) const
    {
        for (const Entry& entry : Entries())
            if (entry.text == text)
                return true;
        return false;
    }
    bool HasPercent(int jobId, int percent) const
    {
        for (const Entry& entry : OfKind(DevMgrCBMsg::kDownloadUpdate))
            if (entry.status.transferId == jobId && entry.status.percent == percent)
                return true;
        return false;
    }

    // Left null, no pipe records are written. It is read without the lock, so set it before the
    // manager starts.
    DeviceManager* pipeWriter = nullptr;

private:
    static std::optional<std::string> Copy(const char* text)
    {
        return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
    }

    void Record(const DevMgrCBMsg& message)
    {
        Entry entry;
        entry.kind = message.GetKind();
        entry.first = Copy(message.GetFirstText());
        entry.text = Copy(message.GetText());
        if (entry.kind == DevMgrCBMsg::kDownloadUpdate)
        {
            const auto& update = static_cast<const DevMgrCBMsgDownloadUpdate&>(message);
            entry.model = Copy(update.GetModel());
            entry.localFolder = Copy(update.GetLocalFolder());
            entry.status = update.GetStatus();
            // Done outside the lock, so readers aren't held up by the write, and before the entry
            // is stored: once a test sees the entry, the write call has returned.
            if (pipeWriter != nullptr)
                pipeWriter->WritePipeRecord(&message);
        }
        std::lock_guard<std::mutex> guard(lock_);
        entries_.push_back(std::move(entry));
    }

    mutable std::mutex lock_;
    std::vector<Entry> entries_;
};

// A system root of its own, the controller stand-in, a running device
// manager with short passes and a transfer folder the controller reaches
// as 127.0.0.1:/c/qvl.
class TransferFixture : public testing::Test
{
protected:
    // Both folders name one directory: /c/qvl from the mount path followed by temp/vrc1 is
    // c:\qvl\temp\vrc1 on the local side.
    static constexpr const char* kLocalFolder = "c:\\qvl\\temp\\vrc1";
    static constexpr const char* kRemoteFolder = "temp/vrc1";
    static constexpr const char* kMountPath = "127.0.0.1:/c/qvl";

    TransferFixture()
        : root_(SetRoot(dir_)), standIn(dir_.Path().string()), manager((dir_.Path() / "run/encode.sock").string())
    {
        std::filesystem::create_directories(MapPath(kLocalFolder));
        // Job ids start over for each test, so a test can predict the ids it looks for.
        DeviceManager::SetNextJobId(0);
        DeviceManager::Timing timing;
        timing.pass = std::chrono::milliseconds(5);
        manager.SetTiming(timing);
        manager.SetCallback(&MessageRecorder::Callback, &recorder);
    }
    // Stopped before the members go, as the callback writes into the recorder.
    ~TransferFixture() override { manager.Stop(true); }

    std::unique_ptr<DevMgrMsgXferDevCfg> MakeRequest(int type) const
    {
        auto request = std::make_unique<DevMgrMsgXferDevCfg>();
        request->SetType(type);
        request->SetControllerAddress("127.0.0.1");
        request->SetControllerPort(standIn.Port());
        request->SetMountPath(kMountPath);
        request->SetRemoteFolder(kRemoteFolder);
        request->SetLocalFolder(kLocalFolder);
        return request;
    }

    // Index 7 gives varc007.cmd, 12 bytes with the terminator, so the 16 byte buffer has room for
    // up to seven digits.
    std::string CommandFilePath(int index) const
    {
        char name[16];
        std::snprintf(name, sizeof name, "varc%03d.cmd", index);
        return MapPath(std::string(kLocalFolder) + "\\" + name);
    }

    bool WaitForText(const std::string& text) const
    {
        return WaitUntil([&] { return recorder.HasText(text); });
    }

    TestTempDir dir_;
    bool root_;
    ScriptedMessageBoxResponder boxes;
    MessageRecorder recorder;
    TransferControllerStandIn standIn;
    DeviceManager manager;

private:
    static bool SetRoot(const TestTempDir& dir) { return setenv("VARC_ROOT", dir.Path().c_str(), 1) == 0; }
};

#pragma once

#include <sys/types.h>

#include <array>
#include <string>
#include <vector>

class CJR4Editor;
class CQvlDataStore;

// Runs a QJ panel on this machine: writes the panel's configuration text
// into the simulator folder "ZEBQJSim" beside the program, turns it into
// flash files with zebqjConfig, then starts zebqj and the emulator of the
// panel's model there. Remembers the processes of the last launch so that
// the next launch, and the end of the owner, close them.
class QJSimulationLauncher
{
public:
    static constexpr const char* kFolderName = "ZEBQJSim";
    static constexpr const char* kConfigTool = "zebqjConfig";
    static constexpr const char* kFirmware = "zebqj";
    static constexpr const char* kAddressVariable = "VARC_SIM_CONTROLLER_ADDRESS";
    static constexpr const char* kDefaultAddress = "192.168.5.31";
    static constexpr int kConfigToolWaitMs = 30000;
    static constexpr int kStartWaitMs = 1000;
    // Three zebqjConfig runs, zebqj and the emulator.
    static constexpr int kLaunchSteps = 5;

    QJSimulationLauncher() = default;
    ~QJSimulationLauncher();
    QJSimulationLauncher(const QJSimulationLauncher&) = delete;
    QJSimulationLauncher& operator=(const QJSimulationLauncher&) = delete;

    static bool IsSimulatedModel(const std::string& modelText);
    // The emulator program of a QJ model; empty for any other model.
    static std::string EmulatorOf(const std::string& modelText);
    // zebqj's arguments for the model's panel type.
    static std::vector<std::string> FirmwareArguments(const std::string& modelText);
    static std::string SimulatorFolder();
    // The stored address of the controller when it is a dotted IPv4 quad
    // other than 0.0.0.0, else the fallback of the environment (or the
    // built-in default).
    static std::string ControllerAddress(CJR4Editor* controller, CQvlDataStore* store);
    static std::string FallbackAddress();

    // Writes the text and runs the steps; does nothing for other models.
    void Launch(const std::string& deviceName, const std::string& modelText, const std::string& controllerAddress);
    // Asks zebqj and the emulators of the last launch to end, each only while
    // its remembered process still runs that program.
    void CloseSimulation();

    // Starts the program in the folder and waits up to waitMs for it to end;
    // its process id, 0 (with a message) when it cannot be started. exitCode
    // gets its exit status, or -1 while it still runs.
    pid_t RunCommandLine(const std::string& program, const std::string& folder, const std::vector<std::string>& args,
                         int waitMs, int* exitCode = nullptr);
    // Whether a program of this user runs whose name begins with the name
    // (without regard to case).
    static bool IsProcessRunning(const std::string& name);

    // Sends the close request only while the process still runs exactly that
    // program (a recycled id runs another one) and waits for its end; a
    // child that has ended is reaped. True when the request was sent.
    static bool CloseIfRunning(pid_t pid, const std::string& program);

    pid_t FirmwarePid() const { return firmwarePid_; }
    pid_t EmulatorPid(const std::string& emulator) const;

private:
    static constexpr std::array<const char*, 3> kEmulators = {"QJ32PanelEmulator", "QJ80PanelEmulator",
                                                              "QJ16PanelEmulator"};

    bool WriteConfiguration(const std::string& deviceName, const std::string& modelText) const;
    // Step counts the launch's processes from 1.
    bool RunConfigTool(const std::string& folder, int step, const std::vector<std::string>& args);
    // Where a program started in the folder writes its console output.
    static std::string ConsoleLog(const std::string& folder, const std::string& program);

    pid_t firmwarePid_ = 0;
    std::array<pid_t, 3> emulatorPids_{};
};

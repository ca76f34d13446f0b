// Writers killed at any moment, alone or two at once in one folder, as two games write where the folder
// allows no locks: the file and its last good copy are each one write's content, whole, at every kill, and
// what killed writes leave goes at the next write, but never what a running write holds.
#include "runtime/store/AtomicFile.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <limits>
#include <random>
#include <set>

#include "runtime/store/FolderCalls.h"
#include "runtime/store/ScratchFile.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using rt::WriteStep;
using Clock = std::chrono::steady_clock;

/// Far more than one call of the system writes at once, so that a write can be cut.
constexpr std::size_t kPayloadBytes = 300'000;
constexpr int kStepsOfAWrite = static_cast<int>(WriteStep::SyncFolder) + 1;
constexpr auto kLongestWait = std::chrono::seconds(10);

std::string payload(char fill) {
    return std::string(kPayloadBytes, fill);
}

/// What the writers and the test share across their processes.
struct Shared {
    std::atomic<int> steps;     ///< begun by all writers
    std::atomic<int> failures;  ///< of writes that returned an error
    std::atomic<int> paused;    ///< writers that wait for `resume`
    std::atomic<bool> resume;
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

/// Processes forked from the test, killed when they are done with, and never left behind.
class Children {
public:
    Children() : shared_(static_cast<Shared*>(mapShared())) { new (shared_) Shared{}; }
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;
    ~Children() {
        killAll();
        ::munmap(shared_, sizeof(Shared));
    }

    Shared& shared() { return *shared_; }

    void start(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child != 0) return children_.push_back(child);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        work();
        _exit(0);
    }

    void killAll() {
        for (const pid_t child : children_) ::kill(child, SIGKILL);
        waitAll();
    }
    /// How many did not end with status 0.
    int waitAll() {
        int failed = 0;
        for (const pid_t child : children_) {
            int status = 0;
            ::waitpid(child, &status, 0);
            failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        }
        children_.clear();
        return failed;
    }

    /// Spins until `holds`, for a few seconds at most; whether it held.
    static bool await(const std::function<bool()>& holds) {
        const auto until = Clock::now() + kLongestWait;
        while (!holds())
            if (Clock::now() > until) return false;
        return true;
    }

private:
    static void* mapShared() {
        return ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    }

    Shared* shared_;
    std::vector<pid_t> children_;
};

class KilledWrites : public testing::Test {
protected:
    /// What the rounds found at the kills.
    struct Found {
        int kills = 0;
        int cutFiles = 0;
        int cutCopies = 0;
        /// Kills, and looks while the writers ran, that found no copy once one had been made.
        int killsWithoutCopy = 0;
        int looksWithoutCopy = 0;
        int failedWrites = 0;
    };

    /// Starts a writer of each list of payloads, which writes them in turn again and again, and kills them
    /// all at a random step, round after round, in an empty folder.
    Found killAtRandom(const std::vector<std::vector<std::string>>& writers, int rounds) {
        const auto isPayload = [&](const std::string& text) {
            for (const auto& payloads : writers)
                if (std::ranges::find(payloads, text) != payloads.end()) return true;
            return false;
        };
        fs::remove_all(file.parent_path());
        std::mt19937 random(7);
        std::uniform_int_distribution<int> steps(1, 3 * kStepsOfAWrite);
        Found found;
        bool madeCopy = false;
        for (int round = 0; round < rounds; ++round) {
            Children running;
            Shared& shared = running.shared();
            for (const auto& payloads : writers) {
                running.start([&] {
                    const rt::WriteOptions options{
                        .keepPreviousAs = copy, .allowStep = [&](WriteStep) { return ++shared.steps > 0; }};
                    const auto until = Clock::now() + kLongestWait;
                    for (int n = 0; Clock::now() < until; ++n)
                        if (rt::writeFileAtomically(file, payloads[n % payloads.size()], options))
                            ++shared.failures;
                });
            }
            const int killAt = steps(random);
            Children::await([&] {
                found.looksWithoutCopy += madeCopy && !fs::exists(fs::symlink_status(copy));
                return shared.steps >= killAt;
            });
            running.killAll();
            found.failedWrites += shared.failures;
            const auto text = rt::readFile(file);
            const auto kept = rt::readFile(copy);
            ++found.kills;
            found.cutFiles += text && !isPayload(*text);
            found.cutCopies += kept && !isPayload(*kept);
            found.killsWithoutCopy += madeCopy && !kept;
            madeCopy = madeCopy || kept;
        }
        return found;
    }

    std::set<std::string> namesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::set<std::string> scratchNames() const {
        std::set<std::string> names = namesInFolder();
        names.erase(file.filename().string());
        names.erase(copy.filename().string());
        return names;
    }

    void write(const std::string& bytes) const {
        ASSERT_EQ(rt::writeFileAtomically(file, bytes, {.keepPreviousAs = copy}), std::error_code());
    }

    support::Harness harness;  // whose application scope holds the folder's faults, also in the writers
    const rt::Path file = rt::storagePath("saves/game.save");
    const rt::Path copy = rt::storagePath("saves/game.save.bak");
};

TEST_F(KilledWrites, OfTwoWritersEachKillLeavesTheFileAndItsCopyOneWritersWhole) {
    for (const int lockError : {0, ENOLCK}) {
        SCOPED_TRACE(lockError ? "where the folder allows no locks" : "where it does");
        rt::failLocks(lockError);
        const Found found = killAtRandom({{payload('a')}, {payload('b')}}, 200);
        EXPECT_EQ(found.cutFiles + found.cutCopies, 0)
            << "of " << found.kills << " kills, " << found.cutFiles << " cut the file and " << found.cutCopies
            << " its copy";
        EXPECT_EQ(found.failedWrites, 0);
        write("after the kills");
        // Where the folder allows no locks, the killed writes' files are too young to be known for dead.
        if (!lockError) {
            EXPECT_THAT(scratchNames(), testing::IsEmpty()) << "what the killed writes left is gone";
        }
    }
}

TEST_F(KilledWrites, OneWriterNeverLeavesTheFolderWithoutACopyOnceOneWasMade) {
    for (const int linkError : {0, EPERM}) {
        SCOPED_TRACE(linkError ? "where the file system has no hard links" : "where it has");
        rt::failLinks(linkError);
        const Found found = killAtRandom({{payload('a'), payload('b')}}, 100);
        EXPECT_EQ(found.cutFiles + found.cutCopies, 0);
        EXPECT_EQ(found.killsWithoutCopy + found.looksWithoutCopy, 0)
            << "of " << found.kills << " kills, " << found.killsWithoutCopy << " left no copy, and "
            << found.looksWithoutCopy << " looks while it wrote found none";
        EXPECT_EQ(found.failedWrites, 0);
        write("after the kills");
        EXPECT_THAT(scratchNames(), testing::IsEmpty()) << "what the killed writes left is gone";
    }
}

TEST_F(KilledWrites, AWriteEndedAtAnyStepLeavesTheOldOrTheNewContentAndNoScratchFileOnceAnotherEnds) {
    for (const int linkError : {0, EPERM}) {
        rt::failLinks(linkError);
        for (int at = 0; at < kStepsOfAWrite; ++at) {
            const WriteStep step{at};
            for (const bool killed : {true, false}) {
                SCOPED_TRACE(testing::Message() << (killed ? "killed" : "refused") << " at step " << at
                                                << (linkError ? " without hard links" : ""));
                write("first");
                write("second");
                Children writer;
                writer.start([&] {
                    const auto refuse = [&](WriteStep next) {
                        return next != step || (killed && raise(SIGKILL));
                    };
                    if (rt::writeFileAtomically(file, "third", {.keepPreviousAs = copy, .allowStep = refuse}))
                        _exit(1);
                });
                EXPECT_EQ(writer.waitAll(), 1) << "the write went on past the step";
                EXPECT_EQ(rt::readFile(file), step > WriteStep::Rename ? "third" : "second");
                EXPECT_EQ(rt::readFile(copy), step > WriteStep::ReplacePrevious ? "second" : "first");
                if (!killed) {
                    EXPECT_THAT(scratchNames(), testing::IsEmpty()) << "a failed write clears up";
                }
                write("fourth");
                EXPECT_THAT(scratchNames(), testing::IsEmpty());
            }
        }
    }
}

TEST_F(KilledWrites, AScratchFileThatARunningWriteHoldsIsLeftToIt) {
    for (const int lockError : {0, ENOLCK}) {
        SCOPED_TRACE(lockError ? "where the folder allows no locks" : "where it does");
        rt::failLocks(lockError);
        write("first");
        Children writers;
        Shared& shared = writers.shared();
        // One holds its half-written file, the other that and a second name of the file it replaces.
        for (const WriteStep pauseAt : {WriteStep::WriteRest, WriteStep::ReplacePrevious}) {
            writers.start([&] {
                const auto pause = [&](WriteStep step) {
                    if (step == pauseAt) ++shared.paused;
                    return step != pauseAt || Children::await([&] { return shared.resume.load(); });
                };
                if (rt::writeFileAtomically(file, "theirs", {.keepPreviousAs = copy, .allowStep = pause}))
                    _exit(1);
            });
        }
        ASSERT_TRUE(Children::await([&] { return shared.paused == 2; }));
        write("second");
        EXPECT_EQ(rt::readFile(copy), "first") << "another write's hold on the file keeps no copy out";
        EXPECT_EQ(scratchNames().size(), 3u);
        shared.resume = true;
        EXPECT_EQ(writers.waitAll(), 0) << "a write lost its scratch file";
        EXPECT_EQ(rt::readFile(file), "theirs");
        EXPECT_THAT(scratchNames(), testing::IsEmpty());
        shared.resume = false;
        shared.paused = 0;
    }
}

TEST_F(KilledWrites, WhereTheFolderAllowsNoLocksAKilledWritesScratchFileGoesOnceItIsFarOlderThanAnyWrite) {
    rt::failLocks(ENOLCK);
    write("first");
    Children writer;
    writer.start([&] {
        const auto kill = [](WriteStep step) { return step != WriteStep::WriteRest || raise(SIGKILL); };
        (void)rt::writeFileAtomically(file, "second", {.keepPreviousAs = copy, .allowStep = kill});
    });
    writer.waitAll();
    write("third");
    const auto left = scratchNames();
    ASSERT_EQ(left.size(), 1u) << "for all that the folder tells, a write still holds it";
    const rt::Path scratch = file.parent_path() / *left.begin();

    struct stat status {};
    ASSERT_EQ(::stat(scratch.c_str(), &status), 0);
    timespec later = status.st_ctim;
    later.tv_sec += 59 * 60;
    rt::clearDeadScratchFiles(file, {}, later);
    EXPECT_EQ(scratchNames(), left) << "within the hour";
    later.tv_sec += 2 * 60;
    rt::clearDeadScratchFiles(file, {}, later);
    EXPECT_THAT(scratchNames(), testing::IsEmpty()) << "after it";
}

TEST_F(KilledWrites, NothingButAScratchFileOfTheWrittenFileIsEverRemoved) {
    const std::set<std::string> foreign = {
        "game.save.0123456789abcde.part",
        "game.save.0123456789abcdef0.part",
        "game.save.0123456789ABCDEF.part",
        "game.save.0123456789abcdeg.part",
        "game.save.0123456789abcdef.part.old",
        "game.save_0123456789abcdef.part",
        "game.sav.0123456789abcdef.part",
        "game.save.bak.0123456789abcdef.part",
        "game.save.part",
    };
    for (const std::string& name : foreign) support::writeFile(file.parent_path() / name, "the player's own");
    write("first");
    write("second");
    rt::failLocks(ENOLCK);
    const timespec muchLater{.tv_sec = std::numeric_limits<std::int32_t>::max(), .tv_nsec = 0};
    rt::clearDeadScratchFiles(file, {}, muchLater);
    EXPECT_EQ(scratchNames(), foreign);
}

}  // namespace

/*
 * Tests that a saved tree survives what can happen to its file: damage, a crash or an error at any
 * step of a write, something foreign at its name, and several games that open it together. A store
 * reads its file when it is opened, falls back on the last good copy, sets aside what it cannot
 * read, and takes a lock file beside it. One that finds the lock held still reads but refuses to
 * write. Crashes and some of the rival games are real forked processes; hooks in the store let
 * other tests step in between two system calls.
 */
#include "runtime/store/LocalStore.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

#include "runtime/store/AsyncWriter.h"
#include "runtime/store/FileDescriptor.h"
#include "runtime/store/FolderCalls.h"
#include "support/Harness.h"
#include "support/Override.h"

namespace {

using rt::FileDescriptor;
using rt::Json;
using rt::LocalStore;
using rt::WriteStep;
using testing::ElementsAre;

class LocalStoreTest : public testing::Test {
protected:
    // The filler makes the file longer than two 4 KiB pages, and its letter depends on the number:
    // `state(1)` is filled with b. A mixture of two states would therefore equal neither.
    static Json state(int number) { return {{"n", number}, {"filler", std::string(9000, 'a' + number)}}; }

    // The store closes when this returns and so lets its lock go. While another store holds the
    // file, the flush fails. A failed assertion leaves this helper but not the test that called
    // it.
    void save(const Json& tree) const {
        LocalStore store(file);
        store.data() = tree;
        ASSERT_TRUE(store.flush());
    }
    // Opens a store just for this look and copies the tree before the store goes. It also works
    // while another store is open, because reading does not need the lock.
    Json reopened() const { return LocalStore(file).data(); }

    /// Lets the game make no file in the storage folder, or lets it again.
    void setFolderWritable(bool writable) const {
        using std::filesystem::perms;
        // Without the write right, names in the folder can be neither made, renamed nor removed,
        // while files already there can still be opened. A user with override rights is not held
        // back, hence `WithoutOverride` in the tests that use this.
        std::filesystem::permissions(file.parent_path(),
                                     writable ? perms::owner_all : perms::owner_read | perms::owner_exec);
    }
    void TearDown() override {
        // The harness outlives this call and must find a folder that it can empty. The check is
        // needed because setting permissions on a missing folder throws.
        if (std::filesystem::exists(file.parent_path())) setFolderWritable(true);
    }

    support::Harness harness;
    const rt::Path file = rt::storagePath("game.save");
    const rt::Path lockFile = file.string() + ".lock";
};

TEST_F(LocalStoreTest, KeepsTypesAndOrderAcrossRuns) {
    // The keys are not in alphabetical order, 1.0 must not turn into 1, and one number does not
    // fit in 32 bits. Comparing the dumped text catches a change in any of these.
    const std::string text = R"({"z":1,"real":1.0,"ms":1773115200000,"text":"羽泽","list":[null,true,{}]})";
    LocalStore::getLocal("game").data() = Json::parse(text);
    EXPECT_TRUE(LocalStore::getLocal("game").flush());
    harness.restart();
    EXPECT_EQ(LocalStore::getLocal("game").data().dump(), text);
}

TEST_F(LocalStoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    // Besides empty, cut and zeroed files, these include valid JSON that is no store: a list at
    // the top, and keys given twice, at the top or deep inside. The 100,000 nested lists would
    // exhaust the stack of a parser that calls itself for each level.
    const std::string damages[] = {"",
                                   "{\"n\": 2, \"fil",
                                   "[1]",
                                   std::string(4096, '\0'),
                                   "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + '}',
                                   R"({"n": 2, "n": 1})",
                                   R"({"n": 2, "list": [{"a": 1, "b": 2, "a": 1}]})"};
    int count = 0;
    for (const std::string& damage : damages) {
        save(state(1));
        // The second save turns the first state into the last good copy, which is what must come
        // back once the file is damaged.
        save(state(2));
        support::writeFile(file, damage);
        EXPECT_EQ(reopened(), state(1));
        EXPECT_EQ(reopened(), state(1)) << "also when that run wrote nothing";
        save(state(3));
        EXPECT_EQ(reopened(), state(3));
        // The number goes up with each damaged file, so earlier ones are kept and not overwritten.
        EXPECT_EQ(rt::readFile(file.string() + ".damaged" + std::to_string(++count)), damage);
    }
    EXPECT_TRUE(harness.logged("game.save cannot be read"));
}

TEST_F(LocalStoreTest, AFileLargerThanAnyStoreIsSetAsideUnreadAndTheLastGoodCopyUsed) {
    constexpr std::uintmax_t kHundredGigabytes = std::uintmax_t{100} << 30;
    save(state(1));
    save(state(2));
    std::filesystem::resize_file(file, kHundredGigabytes);  // sparse: no disk is taken
    EXPECT_EQ(reopened(), state(1));
    // The full size shows that the file was renamed as it stood, not read and written out again.
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged1"), kHundredGigabytes);
    EXPECT_TRUE(harness.logged("game.save cannot be read"));
}

TEST_F(LocalStoreTest, ALinkInPlaceOfTheFileIsSetAsideUnfollowedAndTheLastGoodCopyUsed) {
    save(state(1));
    save(state(2));
    const rt::Path elsewhere = rt::storagePath("elsewhere.save");
    // The target holds a perfectly valid state, so a store that followed the link would come up
    // with 7 instead of 1.
    support::writeFile(elsewhere, state(7).dump());
    std::filesystem::remove(file);
    std::filesystem::create_symlink(elsewhere, file);
    EXPECT_EQ(reopened(), state(1));
    EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".damaged1"));
    save(state(3));
    EXPECT_EQ(reopened(), state(3));
    // Saving replaced the name and did not write through the link.
    EXPECT_EQ(rt::readFile(elsewhere), state(7).dump());
}

TEST_F(LocalStoreTest, ATreeLargerThanAnyStoreIsNotWrittenAndTheLastGoodCopyStays) {
    save(state(1));
    LocalStore store(file);
    int told = 0;
    store.whenUnwritable([&] { ++told; });
    // The text alone reaches the limit, and the key and the quotes around it go past it.
    store.data()["filler"] = std::string(LocalStore::kMostBytes, 'x');
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    // Two flushes failed, but the callback is told once and not at each attempt.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(harness.logged("more than a store may hold"));
    // The refusal comes before the file is touched. The store that is still open holds the lock,
    // but this one only reads.
    EXPECT_EQ(reopened(), state(1));

    store.data() = state(2);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(reopened(), state(2));
}

TEST_F(LocalStoreTest, AWideObjectIsReadWhole) {
    constexpr int kKeys = 350'000;  // the most that fit in a store
    Json wide = Json::object();
    // Pairs are appended straight to the sequence under the object. Going through operator[] would
    // search the earlier keys for each new one, some 61 billion comparisons for 350,000 keys.
    // Skipping the search is sound because the keys are all different.
    for (int key = 0; key < kKeys; ++key)
        wide.get_ref<Json::object_t&>().emplace_back(std::to_string(key), key % 2);
    support::writeFile(file, wide.dump());
    const Json read = reopened();
    EXPECT_EQ(read, wide);
    EXPECT_FALSE(harness.logged("cannot be read"));
}

TEST_F(LocalStoreTest, ASecondGameReadsButNeverWrites) {
    save(state(1));
    // On the heap, so that this game can end in the middle of the test.
    auto first = std::make_unique<LocalStore>(file);
    // A `flock` lock belongs to the open file, not to the process, so two stores in one process
    // shut each other out just as two games would.
    LocalStore second(file);
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.data(), state(1));

    first->data() = state(2);
    EXPECT_TRUE(first->flush());
    first.reset();
    // The lock is free by now, but the second store stays read-only: it was told so when it
    // opened, and what it read then lacks `state(2)`.
    second.data() = state(3);
    EXPECT_FALSE(second.flush()) << "what it holds is older than the file";
    EXPECT_EQ(reopened(), state(2));
}

TEST_F(LocalStoreTest, ALockThatCannotBeOpenedIsMadeAnewWithOneLineAndStillKeepsASecondGameOut) {
    save(state(1));
    const rt::Path lock = file.string() + ".lock";
    std::filesystem::permissions(lock, std::filesystem::perms::none);
    // Root may open a file of any mode. That right has to go, or the lock with no permissions
    // would open and the case would not arise; the open below confirms that it is gone.
    const support::WithoutOverride asAPlayer;
    const FileDescriptor opened(::open(lock.c_str(), O_RDWR | O_NONBLOCK));
    ASSERT_FALSE(opened.isOpen()) << "the right to open any file was not given up";
    harness.log().clear();

    // Moving the lock aside takes a writable folder, not rights to the lock itself. The first
    // store then makes a new lock, which the second finds held.
    LocalStore first(file);
    LocalStore second(file);
    EXPECT_FALSE(first.heldElsewhere());
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_THAT(
        harness.log(),
        ElementsAre("[LocalStore] " + lock.string() +
                        " cannot be opened (Permission denied) and is kept as game.save.lock.aside1",
                    "[LocalStore] " + file.string() + " is open in another game; this one saves nothing"));
    first.data() = state(2);
    EXPECT_TRUE(first.flush());
    EXPECT_EQ(reopened(), state(2));
}

TEST_F(LocalStoreTest, ALockThatCannotBeMadeIsLoggedWithItsReasonAndTheStoreIsStillRead) {
    save(state(1));
    // The order counts: the lock can be removed only while the folder is writable, and with the
    // folder closed no new one can be made.
    std::filesystem::remove(lockFile);
    setFolderWritable(false);
    const support::WithoutOverride asAPlayer;
    harness.log().clear();

    LocalStore store(file);
    // A lock that cannot be made is no sign of another game, so the store does not count as held.
    EXPECT_FALSE(store.heldElsewhere());
    EXPECT_EQ(store.data(), state(1));
    EXPECT_THAT(harness.log(), ElementsAre("[LocalStore] cannot open " + lockFile.string() +
                                           " (Permission denied); a second game is not kept out"));
}

TEST_F(LocalStoreTest, ALockThatCannotBeTakenIsLoggedWithItsReasonAndTheGameSaves) {
    // Neither error means that somebody holds the lock, for which `flock` gives EWOULDBLOCK. They
    // say that locking itself does not work here, and that must not stop the player from saving.
    for (const int error : {ENOLCK, EINVAL}) {
        save(state(1));
        rt::failLocks(error);
        harness.log().clear();
        LocalStore store(file);
        // Locks have to work again before `reopened` and the next round's `save` open stores of
        // their own.
        rt::failLocks(0);

        EXPECT_FALSE(store.heldElsewhere());
        EXPECT_THAT(harness.log(), ElementsAre("[LocalStore] cannot lock " + lockFile.string() + " (" +
                                               std::strerror(error) + "); a second game is not kept out"));
        store.data() = state(2);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(reopened().value("n", 0), 2);
    }
}

TEST_F(LocalStoreTest, ALockFoundHeldButLetGoAndMovedAwayAndThenNotMadeAnewLeavesTheGameSaving) {
    save(state(1));
    // Stands in for another game: an exclusive lock on a descriptor of its own makes the store's
    // first attempt find the lock held.
    FileDescriptor other(::open(lockFile.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
    const support::WithoutOverride asAPlayer;
    int attempts = 0;
    // The holder lets its lock go, the lock goes elsewhere, and no new one can be made in its place.
    LocalStore::interceptLocking([&] {
        // The hook runs once the store has the lock file open and before it checks that the name
        // still leads to that file. Acting a second time would fail, since the lock has been moved
        // by then.
        if (++attempts > 1) return;
        // Closing the descriptor releases its lock. The rename has to come before the folder is
        // closed to writing.
        other.reset(-1);
        std::filesystem::rename(lockFile, lockFile.string() + ".moved");
        setFolderWritable(false);
    });
    harness.log().clear();
    LocalStore store(file);
    // The hook refers to locals of this test and would also run for the stores that `reopened`
    // makes.
    LocalStore::interceptLocking({});

    // The second attempt fails to open a lock at all, so it does not get as far as the hook.
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(store.heldElsewhere()) << "what the first attempt found is no answer for the second";
    EXPECT_THAT(harness.log(), ElementsAre("[LocalStore] cannot open " + lockFile.string() +
                                           " (Permission denied); a second game is not kept out"));
    setFolderWritable(true);
    store.data() = state(2);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(reopened(), state(2));
}

TEST_F(LocalStoreTest, ALockFoundHeldAndThenMovedAwayKeepsTheGameFromWritingWhileItIsHeld) {
    const std::string moved = lockFile.string() + ".moved";
    // What the holder does between the game's open of the lock and its look at the lock's name: at each of
    // the first tries it moves its lock away and goes on to a new one at the name; at the next, it moves
    // its lock away and holds it there, or lets it go.
    const struct {
        const char* holder;
        bool isAGame;  ///< else a program that holds the lock alone
        int goesOn;    ///< tries at which it goes on to a new lock
        bool ends;
    } cases[] = {{"another game", true, 0, false},
                 {"another program", false, 0, false},
                 {"a game that ends", true, 0, true},
                 {"a program that goes on to a new lock at each try", false, 3, false},
                 {"a program that goes on to new locks and ends at the last try", false, 2, true}};
    for (const auto& [holder, isAGame, goesOn, ends] : cases) {
        SCOPED_TRACE(holder);
        save(state(1));
        // The holder is either a store or a bare descriptor with a lock; the one that is not used
        // stays empty, so resetting both later does no harm.
        auto game = isAGame ? std::make_unique<LocalStore>(file) : nullptr;
        FileDescriptor program(isAGame ? -1 : ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC));
        if (!isAGame) {
            ASSERT_EQ(::flock(program.get(), LOCK_EX | LOCK_NB), 0);
        }
        int tries = 0;
        // Plain variables for the hook, since not every compiler lets a lambda capture structured
        // bindings.
        const int newLocks = goesOn;
        const bool letsGo = ends;
        LocalStore::interceptLocking([&] {
            // The store makes three tries. With `goesOn` at 2, tries one and two meet a new lock
            // and the third sees the lock moved and let go. With 3, a new lock turns up at all
            // three tries and the branch that lets go is not reached.
            if (++tries > newLocks + 1) return;
            std::filesystem::rename(lockFile, moved + std::to_string(tries));
            if (tries <= newLocks) {
                // The new lock is taken before the old one is let go.
                const int made = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
                EXPECT_EQ(::flock(made, LOCK_EX | LOCK_NB), 0);
                // This closes the previous descriptor, and only then is the old lock free, so the
                // holder has a lock at every moment.
                program.reset(made);
            } else if (letsGo) {
                game.reset();
                program.reset(-1);
            }
        });
        harness.log().clear();
        LocalStore store(file);
        LocalStore::interceptLocking({});

        // Whether the lock is still held decides, not whether it still has its name: a holder
        // whose lock was moved keeps the store from writing until it ends.
        EXPECT_EQ(store.heldElsewhere(), !ends);
        EXPECT_EQ(harness.logged("is open in another game; this one saves nothing"), !ends);
        store.data() = state(2);
        EXPECT_EQ(store.flush(), ends);
        // Whoever still holds a lock lets it go here, so that the `save` of the next case can
        // write.
        game.reset();
        program.reset(-1);
        EXPECT_EQ(reopened().value("n", 0), ends ? 2 : 1);
    }
}

TEST_F(LocalStoreTest, ALockFoundHeldThatCannotBeTriedAgainOnceMovedIsLoggedAndKeepsTheGameFromWriting) {
    save(state(1));
    const FileDescriptor program(::open(lockFile.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_EQ(::flock(program.get(), LOCK_EX | LOCK_NB), 0);
    LocalStore::interceptLocking([&] {
        std::filesystem::rename(lockFile, lockFile.string() + ".moved");
        // From here on the store cannot ask again whether the moved lock is still held.
        rt::failLocks(ENOLCK);
    });
    harness.log().clear();
    LocalStore store(file);
    LocalStore::interceptLocking({});
    rt::failLocks(0);

    // The last thing known is that the lock was held, so the store takes the careful side. This
    // differs from a lock call that fails at the very first try, after which the game may save.
    EXPECT_TRUE(store.heldElsewhere()) << "whether its holder let it go is not known";
    EXPECT_THAT(
        harness.log(),
        ElementsAre("[LocalStore] cannot lock " + lockFile.string() + " again once it was moved (" +
                        std::strerror(ENOLCK) + "); it is taken as still held",
                    "[LocalStore] " + file.string() + " is open in another game; this one saves nothing"));
    store.data() = state(2);
    EXPECT_FALSE(store.flush());
}

TEST_F(LocalStoreTest, ALockMovedAwayAtEveryAttemptIsLoggedOnceAndTheGameSaves) {
    save(state(1));
    int moved = 0;
    // The counter gives each moved lock its own name; with one shared name, a later rename would
    // replace the earlier file.
    LocalStore::interceptLocking(
        [&] { std::filesystem::rename(lockFile, lockFile.string() + ".moved" + std::to_string(++moved)); });
    harness.log().clear();
    LocalStore store(file);
    LocalStore::interceptLocking({});

    EXPECT_EQ(moved, 3);
    // Nobody held any of the locks that were moved, so the game may write, with a warning in the
    // log.
    EXPECT_FALSE(store.heldElsewhere());
    EXPECT_THAT(harness.log(), ElementsAre("[LocalStore] " + lockFile.string() +
                                           " was moved away while it was taken, at each of 3 tries; "
                                           "a second game may not be kept out"));
    store.data() = state(2);
    EXPECT_TRUE(store.flush());
}

TEST_F(LocalStoreTest, AGameThatComesWhileAnotherSetsAStrayLockAsideIsToldThatTheStoreIsHeld) {
    save(state(1));
    const rt::Path lock = file.string() + ".lock";
    std::filesystem::remove(lock);
    // A link to a missing file is a stray that a store sets aside to make a lock of its own.
    std::filesystem::create_symlink(file.string() + ".nowhere", lock);
    // The other game holds the folder from the moment that it judges the stray until its own lock is taken.
    const FileDescriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(::flock(folder.get(), LOCK_EX), 0);
    // The comer runs in its own thread because it has to wait for the folder, which this test
    // holds until its own lock is in place.
    auto comer = std::async(std::launch::async, [&] { return LocalStore(file).heldElsewhere(); });
    // Time for the comer to reach the folder. If it is slower than that, it simply finds the new
    // lock taken, and the answer is the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::filesystem::rename(lock, lock.string() + ".aside1");
    const FileDescriptor taken(::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    // If the comer did not respect the folder's lock, it could have put a lock of its own at the
    // free name by now, and this would fail.
    ASSERT_EQ(::flock(taken.get(), LOCK_EX | LOCK_NB), 0) << "the game that came took the lock first";
    ::flock(folder.get(), LOCK_UN);
    EXPECT_TRUE(comer.get());
}

/// Games started together, each in a process of its own, as a player may start them. They meet in memory
/// that they all share.
class GamesTogether {
public:
    static constexpr int kGames = 4;
    static constexpr int kUnanswered = -1;

    // After a fork, ordinary memory is a private copy in each process. Shared anonymous memory
    // stays the same for all, so the counters must live there.
    GamesTogether()
        : meeting_(static_cast<Meeting*>(
              ::mmap(nullptr, sizeof(Meeting), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        // A failed `mmap` returns MAP_FAILED, which is not null.
        if (meeting_ == MAP_FAILED) throw std::runtime_error("no memory to share");
        // Begins the life of the counters inside the raw memory. They need no destructor, so
        // unmapping is enough at the end.
        new (meeting_) Meeting{};
    }
    ~GamesTogether() { ::munmap(meeting_, sizeof(Meeting)); }
    // A copy would unmap the same memory a second time.
    GamesTogether(const GamesTogether&) = delete;
    GamesTogether& operator=(const GamesTogether&) = delete;

    /// Starts the games, which open the store at once. Each one's answer: 1 when it holds the store, 0 when
    /// it is told that another does, or `kUnanswered`, also for one that is still running when the others
    /// have long given up and for one that ends in any other way.
    std::vector<int> open(const rt::Path& file) {
        // The counters still stand at the last round's totals. They are cleared before the first
        // fork, so that no game finds the others already there.
        meeting_->arrived = 0;
        meeting_->decided = 0;
        std::vector<pid_t> games(kGames);
        for (pid_t& game : games) {
            game = fork();
            if (game == 0) {
                try {
                    // With `_exit` the game runs no destructors and writes out no buffers copied
                    // from the test. A normal return would carry on with the test in a second
                    // process and tear down the harness there.
                    _exit(play(file));
                } catch (...) {
                    // An exception must not climb into the test framework inside the forked game,
                    // which would then go on running tests.
                    _exit(kLate);
                }
            }
        }
        std::vector<int> answers;
        // Twice as long as a game waits for the others, so games that give up by themselves still
        // end in time. The limit is one for all, not one for each.
        const auto until = std::chrono::steady_clock::now() + 2 * kLongestWait;
        for (const pid_t game : games) answers.push_back(answerOf(game, until));
        return answers;
    }

    /// The game's answer once it has ended, waiting for it until then; a game still running then is killed.
    static int answerOf(pid_t game, std::chrono::steady_clock::time_point until) {
        // A failed fork leaves -1 here, which to `waitpid` means any child and to `kill` every
        // process that may be signalled.
        if (game < 0) return kUnanswered;
        int status = 0;
        // With WNOHANG the call gives 0 while the game runs, and its id once the game has ended
        // and been collected.
        while (waitpid(game, &status, WNOHANG) != game) {
            if (std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            ::kill(game, SIGKILL);
            // The killed game has to be collected too, or it would stay behind as a zombie.
            waitpid(game, &status, 0);
            return kUnanswered;
        }
        if (!WIFEXITED(status)) return kUnanswered;
        switch (WEXITSTATUS(status)) {
            case kHolds:
                return 1;
            case kToldHeld:
                return 0;
            default:
                return kUnanswered;
        }
    }

private:
    // This covers both meetings together, since `play` sets one deadline for them.
    static constexpr auto kLongestWait = std::chrono::seconds(5);
    static constexpr int kLate = 2;
    /// The codes that a game exits with to answer, which no normal end (0), sanitizer's report (1, or 23 for
    /// leaks alone) or crash (a signal) gives.
    static constexpr int kHolds = 41;
    static constexpr int kToldHeld = 42;

    struct Meeting {
        std::atomic<int> arrived;
        std::atomic<int> decided;
    };
    // An atomic that needs a lock would keep that lock in memory private to each process, and the
    // counts would no longer be protected.
    static_assert(std::atomic<int>::is_always_lock_free, "shared between processes");

    /// In a game's process: opens the store when all have arrived, and keeps it open until all have decided.
    /// The code to exit with.
    int play(const rt::Path& file) {
        const auto until = std::chrono::steady_clock::now() + kLongestWait;
        // Spinning lets the games go on within moments of each other, which is what makes them
        // collide over the lock.
        if (!meet(meeting_->arrived, until, true)) return kLate;
        const LocalStore store(file);
        const int answer = store.heldElsewhere() ? kToldHeld : kHolds;
        // The store stays open up to here. If a holder closed it sooner, a slower game could take
        // the free lock, and two would report that they hold the store although they never did so
        // together.
        return meet(meeting_->decided, until, false) ? answer : kLate;
    }

    /// Spins when all must go on at once, and otherwise sleeps between looks.
    static bool meet(std::atomic<int>& count, std::chrono::steady_clock::time_point until, bool spin) {
        // The counter is raised before the wait, so the last game to come finds it full and
        // releases the others.
        ++count;
        while (count < kGames) {
            if (std::chrono::steady_clock::now() > until) return false;
            if (!spin) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    }

    Meeting* meeting_;
};

TEST_F(LocalStoreTest, OfGamesStartedTogetherOneAloneHoldsTheStoreWhateverStandsAtTheLocksName) {
    // A race between games shows up only now and then, so each starting point is tried 40 times.
    constexpr int kRounds = 40;
    namespace fs = std::filesystem;
    const rt::Path elsewhere = rt::storagePath("elsewhere");
    support::writeFile(elsewhere, "");
    const struct {
        const char* what;
        // Puts one starting point at the lock's name. It runs again in every round, since the
        // games replace or set aside what they find.
        std::function<void()> plant;
    } cases[] = {
        {"no lock", [] {}},
        {"a lock that a game left", [&] { support::writeFile(lockFile, ""); }},
        {"a link to nowhere", [&] { fs::create_symlink(file.string() + ".nowhere", lockFile); }},
        {"a link to a file", [&] { fs::create_symlink(elsewhere, lockFile); }},
        {"a folder", [&] { fs::create_directory(lockFile); }},
        {"a lock of mode 000",
         [&] {
             support::writeFile(lockFile, "");
             fs::permissions(lockFile, fs::perms::none);
         }},
    };
    // Matches the lock by the start of its name and so also takes away the numbered ones set
    // aside. `remove_all` is needed because one of the cases leaves a folder.
    const auto clearLocks = [&] {
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with(lockFile.filename().string()))
                fs::remove_all(entry.path());
    };
    const support::WithoutOverride asAPlayer;  // also in the games forked from here
    GamesTogether games;
    for (const auto& [what, plant] : cases) {
        int manyHolders = 0, noHolder = 0;
        for (int round = 0; round < kRounds; ++round) {
            clearLocks();
            plant();
            const std::vector<int> answers = games.open(file);
            // A game that hangs once would hang in every round.
            ASSERT_EQ(std::ranges::count(answers, GamesTogether::kUnanswered), 0)
                << "over " << what << ", a game did not answer";
            // One holder and three that were told is the right outcome. Two holders could
            // overwrite each other's saves, and with none nobody could save; they are counted
            // apart to tell the two failures from each other.
            const auto holders = std::ranges::count(answers, 1);
            manyHolders += holders > 1;
            noHolder += holders == 0;
        }
        EXPECT_EQ(manyHolders + noHolder, 0)
            << "over " << what << ", of " << kRounds << " rounds " << manyHolders
            << " had more than one holder and " << noHolder << " none";
    }
    clearLocks();
}

TEST(GamesStartedTogether, AGameThatEndsWithoutGivingItsAnswerGivesNone) {
    const struct {
        const char* end;
        std::function<void()> ends;
    } cases[] = {
        {"a sanitizer's report", [] { _exit(1); }},
        {"a report of leaks alone", [] { _exit(23); }},
        {"a crash", [] { ::raise(SIGKILL); }},
        {"a plain return", [] { _exit(0); }},
    };
    for (const auto& [end, ends] : cases) {
        // Forked here directly to check `answerOf` by itself: codes 1, 23 and 0 and a death by
        // signal must not pass for one of the two answers.
        const pid_t game = fork();
        if (game == 0) {
            ends();
            // Reached only if a case did not end the process; it keeps the child from going on
            // with the test.
            _exit(2);
        }
        EXPECT_EQ(GamesTogether::answerOf(game, std::chrono::steady_clock::now() + std::chrono::seconds(10)),
                  GamesTogether::kUnanswered)
            << end;
    }
}

TEST_F(LocalStoreTest, ALinkSwappedInAfterTheKindOfTheFileWasAskedIsNeverFollowed) {
    save(state(1));
    const LocalStore keeper(file);  // so that what the others find damaged stays in place
    // Valid JSON, so a store that followed the link would read it without complaint and give
    // itself away by the value of "n".
    support::writeFile(file.string() + ".secret", Json{{"n", "secret"}}.dump());
    const rt::Path other = file.string() + ".other";
    std::filesystem::create_symlink(file.string() + ".secret", other);
    std::atomic<bool> done = false;
    // RENAME_EXCHANGE swaps both names in one step. The name is never missing: it leads to the
    // real file or to the link, and may change between a store's check of the file and its open.
    std::thread swapper([&] {
        while (!done) ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
    });
    int followed = 0;
    // A run that meets the link finds no such value, and the null default keeps `value` from
    // failing when the tree has no "n".
    for (int run = 0; run < 3000; ++run) followed += LocalStore(file).data().value("n", Json()) == "secret";
    done = true;
    swapper.join();
    EXPECT_EQ(followed, 0);
}

class InterruptedWrite : public LocalStoreTest, public testing::WithParamInterface<int> {
protected:
    // Puts a first state on disk, so that an interrupted write has something to lose.
    void SetUp() override { save(state(1)); }

    const WriteStep step{GetParam()};
    // The hook is asked before its step is carried out. Stopping at Rename therefore leaves the
    // old file in place, and only at a later step does the new state stand under the name. It uses
    // `step`, which must be declared first.
    const Json survivor = state(step > WriteStep::Rename ? 2 : 1);
};

TEST_P(InterruptedWrite, ACrashLeavesTheOldOrTheNewState) {
    // The write happens in a child process, because the crash has to take the whole process down
    // while the test lives on to look at the files.
    const pid_t child = fork();
    if (child == 0) {
        LocalStore store(file);
        // Lets the earlier steps through and dies in front of the chosen one. SIGKILL leaves no
        // chance for a destructor to tidy up or save.
        store.interceptWrites([&](WriteStep next) { return next != step || raise(SIGKILL); });
        store.data() = state(2);
        store.flush();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // If the chosen step did not come up, the child ends normally and the test stops here, not
    // having proved anything.
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(reopened(), survivor);
    EXPECT_THAT(harness.log(), testing::IsEmpty()) << "nothing had to be recovered";
    // What the crashed write left behind must not get in the way of the next one.
    save(state(3));
    EXPECT_EQ(reopened(), state(3));
}

TEST_P(InterruptedWrite, AFailureIsReportedAndTheNextFlushMakesUpForIt) {
    LocalStore store(file);
    // Returning false makes the step fail without being carried out.
    store.interceptWrites([&](WriteStep next) { return next != step; });
    store.data() = state(2);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    // The second failure in a row adds no line to the log.
    EXPECT_EQ(harness.log().size(), 1u);
    // A flush that fails after the rename still leaves the new state in the file, so failure does
    // not imply that the old one is there.
    EXPECT_EQ(reopened(), survivor);

    // An empty hook lets the writes through again. The tree has not changed since, so the flush
    // must remember that it still owes a write.
    store.interceptWrites({});
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(reopened(), state(2));
}

TEST_F(LocalStoreTest, AWriteThatFailsOnStandardErrorSaysWhatIsLostAtTheLastWrites) {
    const struct {
        bool last;
        const char* told;
    } cases[] = {{false, "; play goes on, and what was not written is lost unless a later write lands\n"},
                 {true, "; the game is ending, and what was not written is lost\n"}};
    for (const auto& [last, told] : cases) {
        LocalStore store(file);
        store.interceptWrites([](WriteStep) { return false; });
        // Tells the store that no later write will make up for a failure, which changes the end of
        // the message.
        if (last) store.lastWrites();
        store.data() = state(2);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[LocalStore] cannot write " + file.string() + ": Input/output error" + told)
            << last;
    }
}

// The end of the range is exclusive, and the added one takes in SyncFolder. A step declared after
// that would have to be added here to be tested.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedWrite,
                         testing::Range(0, static_cast<int>(WriteStep::SyncFolder) + 1));

TEST_F(LocalStoreTest, AsynchronousWritesKeepTheirOrderAndOutliveTheRun) {
    auto& writer = rt::AsyncWriter::getInstance();
    std::vector<bool> succeeded;
    const auto note = [&](std::error_code error) { succeeded.push_back(!error); };
    // The large write goes first: if the writes ran side by side, the short one to the same file
    // could finish before it and be overwritten.
    writer.write(nullptr, file, std::string(1 << 20, 'x'), note);
    // The parent of this path is a regular file, so the write fails. It must not hold up the one
    // behind it.
    writer.write(nullptr, file / "below-a-file", "", note);
    writer.write(nullptr, file, "second", note);
    // The calls return without reporting; the results come while the harness waits.
    EXPECT_TRUE(succeeded.empty());
    harness.awaitIo();
    EXPECT_THAT(succeeded, testing::ElementsAre(true, false, true));
    EXPECT_EQ(rt::readFile(file), "second");

    writer.write(nullptr, file, "last", {});
    // Nothing waits for this write except the end of the run, which has to finish it before the
    // game is gone.
    harness.quit();
    EXPECT_EQ(rt::readFile(file), "last");
}

}  // namespace

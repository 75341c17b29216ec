#include "support/FileSizeLimit.h"
#include "support/GameTest.h"

namespace plink {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The whole game on a disk that fills up while it runs, as a file-size limit makes it: no file can grow.
class FullDiskTest : public GameTest {};

TEST_F(FullDiskTest, ThePlayerIsToldWhileSavesFailAndWhatWaitedIsSavedOnceThereIsRoom) {
    Play("begin\n skip-tutorial\n give gems 100\n wait 2\n remember");
    {
        const FileSizeLimit fullDisk(0);
        Play(R"(give gems 50
                wait 2
                see "CANNOT SAVE"
                see "Please free some storage space"
                check-texts
                tap OK
                wait 30)");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be written: the disk is full")));
        // Reminded within the next minute, and not before it: a reminder does not stop the game.
        Play(R"(see-no "not being saved"
                wait-for "Progress is not being saved: the disk is full" 35
                check-texts
                expect panels ""
                give gems 7
                wait 3
                back
                see "If you leave now, it is lost"
                check-texts
                back)");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("still cannot be written")));
    }
    // With room again, what waited is saved without another change, and nobody is told of a problem any more.
    Play(R"(wait 70
            see-no "not being saved"
            back
            see "EXIT GAME"
            see-no "If you leave now"
            back
            restart
            begin
            expect gems before+57)");
    EXPECT_THAT(TakeErrors(), Not(Contains(HasSubstr("cannot be written"))));

    // A quit while the disk is still full says that it loses what changed since.
    {
        const FileSizeLimit fullDisk(0);
        Play("give gems 1\n wait 2\n quit");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("progress that could not be saved")));
    }
    Play("restart\n begin\n expect gems before+57");
}

} // namespace
} // namespace plink

// A program that writes both files of the data folder given, over and over, until it is
// killed: the storage test's victim. It says it is ready with one byte on stdout.

#include "storage/results.h"
#include "storage/settings.h"
#include "storage/storage.h"

#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    tilvora::FileStorage storage(tilvora::resolveDataPaths(std::filesystem::path(argv[1])));
    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 1;
    for (int i = 0;; ++i) {
        tilvora::SaveSettings(storage, tilvora::PlayerLevel::Level1, tilvora::ComputerLevel::Level1,
                              tilvora::layout::kScreenSettingMin + i % 30);
        tilvora::RecordResult(storage, tilvora::RecordMode::CountWin, {});
    }
}

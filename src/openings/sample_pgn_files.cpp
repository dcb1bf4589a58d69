#include "openings/sample_pgn_files.h"

#include "platform/system_log.h"

#include <system_error>

namespace corvane::openings {

std::filesystem::path samplePgnFolder(const std::filesystem::path& resources)
{
    return resources / "openings" / "samples";
}

std::vector<std::filesystem::path> installSamplePgnFiles(
    const std::filesystem::path& resources, const std::filesystem::path& documents)
{
    std::vector<std::filesystem::path> copied;
    for (const SamplePgnFile& sample : kSamplePgnFiles) {
        const std::filesystem::path target = documents / sample.fileName;
        std::error_code error;
        if (std::filesystem::exists(target, error))
            continue;
        platform::systemLog("Datapath is " + target.string());
        std::filesystem::copy_file(samplePgnFolder(resources) / sample.fileName, target, error);
        if (!error)
            copied.push_back(target);
    }
    return copied;
}

} // namespace corvane::openings

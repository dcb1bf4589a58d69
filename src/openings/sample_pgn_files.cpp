/*
 * Copies the bundled samples that are absent from the documents folder and carries on past
 * failures, so a later call tries again just those still absent.
 */
#include "openings/sample_pgn_files.h"

#include "platform/documents_file.h"
#include "platform/system_log.h"

#include <system_error>

namespace corvane::openings {

std::filesystem::path samplePgnFolder(const std::filesystem::path& resources)
{
    return resources / "openings" / "samples";
}

std::vector<std::filesystem::path> installSamplePgnFiles(const std::filesystem::path& resources,
    const std::filesystem::path& documents, std::string* failure)
{
    std::vector<std::filesystem::path> copied;
    for (const SamplePgnFile& sample : kSamplePgnFiles) {
        const std::filesystem::path target = documents / sample.fileName;
        std::error_code error;
        // The link itself is examined, so even a dangling link counts as present; following it
        // would report the name as free.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, error)))
            continue;
        const std::string failed
            = platform::copyIntoDocuments(samplePgnFolder(resources) / sample.fileName, target);
        if (failed.empty()) {
            copied.push_back(target);
            continue;
        }
        platform::systemLog("sample not copied: " + failed);
        // A string that already holds text is left as it is, which keeps the first failure and
        // means callers should pass an empty one.
        if (failure && failure->empty())
            *failure = failed;
    }
    return copied;
}

} // namespace corvane::openings

/*
 * Turns the error numbers that SafeOutput returns into FileError exceptions that name the target
 * as the user gave it. An OutputFile opens its target in the constructor, takes bytes through
 * Write and goes into place by Commit, which is CommitTogether with a single output. Close may be
 * called before that, to bring out write errors while no target has been replaced yet.
 */
#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace zix {
namespace {

// Copied into a string at once, as a later strerror call may overwrite its buffer.
std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace

safe_output::FileIdentity IdentityOfOutput(const std::string& name) {
    if (wholefile::IsStandardStream(name)) return safe_output::FileIdentity::OfDescriptor(STDOUT_FILENO);
    return safe_output::FileIdentity::OfName(name);
}

OutputFile::OutputFile(std::string target) : m_target(std::move(target)) {
    using Step = safe_output::SafeOutput::Step;
    if (wholefile::IsStandardStream(m_target)) {
        m_file.OpenStandardOutput();
        return;
    }
    const int error = m_file.Open(m_target, ".zix-XXXXXX");
    if (error == 0) return;
    // Tested before the failed step, so that a folder gets this message whichever step reported
    // it.
    if (error == EISDIR) throw wholefile::FileError(m_target, "is a folder");
    switch (m_file.failedStep()) {
    case Step::Temporary: throw wholefile::FileError(m_target, "cannot create a file in its folder: " + ErrorText(error));
    case Step::Mode: throw wholefile::FileError(m_target, "cannot set the mode of the new file: " + ErrorText(error));
    default: throw wholefile::FileError(m_target, "cannot open for writing: " + ErrorText(error));
    }
}

void OutputFile::Write(const unsigned char* data, std::size_t count) {
    if (const int error = m_file.Write(data, count); error != 0) {
        throw wholefile::FileError(m_target, "cannot write: " + ErrorText(error));
    }
}

void OutputFile::Close() {
    if (const int error = m_file.Close(); error != 0) throw wholefile::FileError(m_target, "cannot write: " + ErrorText(error));
}

void OutputFile::Commit() { CommitTogether({this}); }

void CommitTogether(std::initializer_list<OutputFile*> outputs) {
    std::vector<OutputFile*> files;
    std::vector<safe_output::SafeOutput*> safeOutputs;
    files.reserve(outputs.size());
    safeOutputs.reserve(outputs.size());
    for (OutputFile* output : outputs) {
        // Skipped in both vectors, so that their indexes agree: for {a, null, b}, a failure.output
        // of 1 means b.
        if (output == nullptr) continue;
        files.push_back(output);
        safeOutputs.push_back(&output->m_file);
    }
    const auto failure = safe_output::SafeOutput::CommitAll(safeOutputs);
    if (failure.error == 0) return;
    const OutputFile& failed = *files[failure.output];
    // A failed write may show only at close, so it is worded as in Close.
    if (failed.m_file.failedStep() == safe_output::SafeOutput::Step::Close) {
        throw wholefile::FileError(failed.m_target, "cannot write: " + ErrorText(failure.error));
    }
    throw wholefile::FileError(failed.m_target, "cannot put the finished file in place: " + ErrorText(failure.error));
}

}  // namespace zix

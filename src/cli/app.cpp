/*
 * Runs the command-line game from its arguments to its exit status. Bad options, help and version
 * return before the storage and the generator are set up. Otherwise both are built first and
 * handed to the session, which reads its commands from the input and gives a status, unless its
 * output failed.
 */
#include "cli/app.h"

#include "cli/options.h"
#include "cli/session.h"
#include "language/gettext_catalogue.h"
#include "model/random.h"
#include "options/gnu_options.h"
#include "options/output.h"
#include "storage/storage.h"
#include "tilvora/version.h"

namespace tilvora::cli {

std::string outputFailedLine(int error)
{
    return options::outputFailedLine("tilvora-cli", error);
}

namespace {

int flushed(std::ostream& out, std::ostream& err, int status)
{
    return options::flushed(out, err, "tilvora-cli", status);
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, const AppInfo& app)
{
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.options) {
        err << options::usageError(kUsage, parsed.error) << std::flush;
        return kExitUsage;
    }
    const Options& options = *parsed.options;
    if (options.helpRequested) {
        out << kHelp;
        return flushed(out, err, kExitOk);
    }
    if (options.versionRequested) {
        out << "tilvora-cli " << kVersion << '\n' << creditLine(app) << '\n';
        return flushed(out, err, kExitOk);
    }

    // English unless asked: the output is a contract for the programs that read it.
    std::optional<language::GettextCatalogue> catalogue;
    // Declared after the catalogue and so destroyed before it: useCatalogue lets go of the pointer
    // while the catalogue still exists, on each return from here on.
    struct English {
        ~English() { useCatalogue(nullptr); }
    } backToEnglish;
    if (options.language) {
        language::speak(*options.language);
        useCatalogue(&catalogue.emplace(language::localeDir()));
    }

    FileStorage storage(resolveDataPaths(options.dataDir));
    SeededRandom random(options.seed);
    Session session(storage, random, screenMetricsFor(options), app, out);
    const int status = session.run(in);
    // Asked before the status is returned, so that a session whose output was lost does not end
    // with the status of a good one.
    if (const std::optional<int> error = session.outputError()) {
        err << outputFailedLine(*error) << std::flush;
        return kExitOutputFailed;
    }
    return status;
}

}  // namespace tilvora::cli

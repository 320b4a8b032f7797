#include "cli/app.h"

#include "cli/options.h"
#include "cli/session.h"
#include "model/random.h"
#include "storage/storage.h"
#include "tilvora/version.h"

namespace tilvora::cli {

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, const AppInfo& app)
{
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.options) {
        err << kUsage << "  (" << parsed.error << ")\n" << std::flush;
        return kExitUsage;
    }
    const Options& options = *parsed.options;
    if (options.helpRequested) {
        out << kHelp << std::flush;
        return kExitOk;
    }
    if (options.versionRequested) {
        out << "tilvora-cli " << kVersion << '\n' << app.creditLine << '\n' << std::flush;
        return kExitOk;
    }

    FileStorage storage(resolveDataPaths(options.dataDir));
    SeededRandom random(options.seed);
    Session session(storage, random, screenMetricsFor(options), app, out);
    return session.run(in);
}

}  // namespace tilvora::cli

#include "cli/Commands.h"

#include "Version.h"
#include "cli/CommandList.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace azodiva {

int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    CLI::App app{"Azodiva: the planner's command-line tool"};
    app.name("azodiva-cli");
    app.set_version_flag("--version", std::string("azodiva-cli ") + kVersion);
    app.require_subcommand(1);
    CommandContext context{out, err};
    addAllCommands(app, context);

    // CLI11 takes the arguments in reverse order, without the program name.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        err << error.what() << '\n' << "Run with --help for usage.\n";
        return 2;
    }
    return context.status;
}

int runCommandLine(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return runCommandLine(arguments, std::cout, std::cerr);
}

} // namespace azodiva

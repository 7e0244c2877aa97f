#include "cli/Commands.h"

#include "Version.h"
#include "cli/CommandList.h"
#include "cli/DescriptorBuffer.h"
#include "model/FileIo.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <unistd.h>

namespace azodiva {

namespace {

// What a command printed must have reached its destination: a full disk or a closed pipe
// behind standard output fails the command.
int finishOutput(CommandContext& context) {
    if (context.out.flush())
        return context.status;
    // A run that wrote its results there has said so already.
    if (context.status == 0) {
        const auto* descriptor = dynamic_cast<const DescriptorBuffer*>(context.out.rdbuf());
        const std::error_code reason = descriptor && descriptor->error()
                                           ? descriptor->error()
                                           : std::make_error_code(std::errc::io_error);
        context.err << "FILE ERROR: Cannot write " << fileFailure("standard output", reason)
                    << '\n';
    }
    return 1;
}

bool hasSubcommand(const CLI::App& app, const std::string& name) {
    for (const CLI::App* command : app.get_subcommands({}))
        if (command->check_name(name))
            return true;
    return false;
}

} // namespace

int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    CLI::App app{"Azodiva: the planner's command-line tool"};
    app.name("azodiva-cli");
    app.set_version_flag("--version", std::string("azodiva-cli ") + kVersion);
    app.require_subcommand(1);
    CommandContext context{out, err};
    addAllCommands(app, context);

    if (!arguments.empty() && !arguments.front().starts_with("-") &&
        !hasSubcommand(app, arguments.front())) {
        err << "unknown command '" << arguments.front() << "'\n" << app.help();
        return 2;
    }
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
    return finishOutput(context);
}

int runCommandLine(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Standard output through a buffer that can tell why a write failed (a full disk).
    DescriptorBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    return runCommandLine(arguments, out, std::cerr);
}

} // namespace azodiva

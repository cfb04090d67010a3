#pragma once

// Exit codes of tunewisp-cli.
enum ExitCode : int {
    exitOk = 0,
    exitNothingFound = 1,
    exitFailure = 2,
    exitUsage = 64,
};

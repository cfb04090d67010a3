#pragma once

#include <QStringList>

// One subcommand of tunewisp-cli. args holds the subcommand's name and what follows it.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& args);
};

int runParse(const QStringList& args);
int runFrames(const QStringList& args);
int runNow(const QStringList& args);

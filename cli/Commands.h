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
int runBeat(const QStringList& args);
int runArtwork(const QStringList& args);
int runMatch(const QStringList& args);
int runLyrics(const QStringList& args);
int runSearch(const QStringList& args);
int runNow(const QStringList& args);
int runFollow(const QStringList& args);
int runRomanize(const QStringList& args);
int runPublish(const QStringList& args);

// The data-folder generator: everything the program reads from its data
// folder, made from Debian packages and our own code.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vm::datakit {

// One piece of work that writes one or a few files below the data folder.
// Jobs are independent of each other and of the order they run in; the few
// that read files other jobs make (the narration's spoken lengths) run once
// all the others are done.
struct Job {
    std::string name;
    std::function<void(const std::string& folder)> run;  // folder ends in "/"
};

struct Options {
    std::string folder;              // the data folder to fill
    std::string contactSheetFolder;  // empty: no contact sheets
    int jobs = 0;                    // worker threads; 0 = one per core
    // Empty: every job. A test that only needs a folder remade around files of
    // its own runs the jobs it names, not the whole folder's minutes of work.
    std::function<bool(const std::string& jobName)> onlyJobs;
};

// The text of the version stamp: the generator's source hash and the
// versions of the libraries whose output lands in the folder.
std::string versionStamp();

// The stamp file below the data folder.
inline constexpr const char* kVersionStampName = "DataKitVersion.txt";

// True when the folder holds a stamp equal to versionStamp().
bool folderIsCurrent(const std::string& folder);

// Makes every file; the stamp is written last, so an interrupted run leaves
// the folder outdated. Returns false (after reporting on stderr) when any
// job failed.
bool generateDataFolder(const Options& options);

std::vector<Job> soundJobs();
std::vector<Job> pictureJobs(const std::string& contactSheetFolder);

// The lessons' content files, interval-melody names, sample sounds and the
// lessons' own sound effects.
std::vector<Job> lessonJobs();

// The files the program would render itself on first use: every lesson's
// accompaniment MIDI file with its cached wave, and the interval melodies with
// their waves and ABC text, made through the program's own renderer and
// converters. One job, since those units keep their state in globals.
std::vector<Job> renderedCacheJobs();

// The lesson folders (every lessonFolderNames entry, "lesson101") and
// "IntervalMelodies", made before any job runs.
std::vector<std::string> lessonSubfolders();

}  // namespace vm::datakit

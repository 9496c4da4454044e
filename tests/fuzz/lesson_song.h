// A lesson song in the program's ABC dialect, shared by the exercise-parts
// target (which loads it before every parts file) and the seed maker: 24
// melody notes and a rest, and a chord track of as many notes, so that the
// chord names of transposed parts are written too.
#pragma once

namespace fuzz {

inline constexpr const char* kLessonMelody =
    "T:Fuzz song\nC:Velmaroc\nM:3/4\nL:1/8\nQ:1/4=96\nK:D\n"
    "|:\"D\"d2 fe dc|\"G\"B2 (3BcB A2|\"A7\"A>B c2 e2|\"D\"f4 d2:|\n"
    "w:one two three four five six se-ven eight nine ten e-le-ven twelve\n"
    "|\"Bm\"(B2 c2) d2|\"E7\"^G4 z2|\"A\"A6-|A2 =c2 e2|]\n"
    "w:thir-teen four-teen fif-teen six-teen se-ven-teen\n";

inline constexpr const char* kLessonChords =
    "M:3/4\nL:1/8\nK:D\n"
    "\"D\"d \"D\"d \"D\"d \"D\"d \"D\"d \"D\"d \"G\"B \"G\"B \"G\"B \"G\"B \"G\"B \"A7\"A "
    "\"A7\"A \"A7\"A \"A7\"A \"D\"d \"D\"d \"Bm\"B \"Bm\"B \"Bm\"B \"E7\"E \"E7\"E \"A\"A \"A\"A \"A\"A\n";

}  // namespace fuzz

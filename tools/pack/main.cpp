// SPDX-License-Identifier: GPL-3.0-or-later
// tessarin-pack: makes set files and shows what a set file holds.
#include "model/HData.h"
#include "platform/Console.h"
#include "platform/JPEGImage.h"
#include "setfile/CountsText.h"
#include "setfile/PackError.h"
#include "setfile/PatternText.h"
#include "setfile/PhotoFit.h"
#include "setfile/SetWriter.h"
#include "tessarin/Version.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Printed whole on stdout for --help; a usage error only points to it. The sizes quoted here are
// plain text: the fitting itself takes them from PhotoFit::ThumbnailSize and PhotoFit::PhotoSize,
// so a change there needs the same change here.
const char* const Usage =
    "usage: tessarin-pack build --out FILE.p_g --thumbnail THUMB.jpg --pattern PATTERN.txt\n"
    "                           --counts COUNTS.txt [--alternate] [--fit] PHOTO [PHOTO...]\n"
    "       tessarin-pack info FILE.p_g\n"
    "       tessarin-pack --version\n"
    "\n"
    "build  writes a set file: key selector 0 scrambled with the content key\n"
    "       (TESSARIN_CONTENT_KEY or the built-in one), or with --alternate key selector 1\n"
    "       scrambled with TESSARIN_ALTERNATE_KEY.\n"
    "       PATTERN.txt: 18 lines of 16 characters, '#' a cell, '.' none, ';' a comment line.\n"
    "       COUNTS.txt: the number of pieces of each level, in level order.\n"
    "       Without --fit the thumbnail and the photos are JPEG files stored as they are;\n"
    "       with --fit they may be any picture (JPEG, PNG, WebP, BMP, TIFF...), turned as their\n"
    "       EXIF orientation says, centre-cropped and scaled to 301 x 450 (the thumbnail to\n"
    "       143 x 143) and stored as JPEG of quality 90.\n"
    "       FILE.p_g may not be one of the inputs, nor a folder, FIFO, device or socket;\n"
    "       through a symbolic link the link's target is replaced.\n"
    "info   loads a set file as the game does and prints what it holds.\n"
    "\n"
    "A tool for the makers of sets: its messages are in English in every language\n"
    "the game is played in.\n";

// A mistake in the command line itself, as opposed to a bad input file or key. Being its own type
// lets main add the hint about --help and end with exit code 2 instead of 1.
class EUsage : public Exception {
public:
    using Exception::Exception;
};

// The whole input, refused with one line when it is not a regular file or larger than the
// limit: checked before it is read, and the read stops there whatever the file's size says.
TBytes ReadInput(const std::string& fileName, std::int64_t limit, const std::string& what) {
    // The handlers are tried in order, so the general one has to stay last or it could take the
    // cases that have their own wording. None of them returns a value: the function relies on
    // PackError never coming back, as do the other readers below.
    try {
        return ReadWholeFile(fileName, limit);
    } catch (const ENotRegularFile& e) {
        PackError(fileName, 0, 0, e.Kind() + ", not a regular file");
    } catch (const EFileTooLarge& e) {
        PackError(fileName, 0, 0, e.Message() + " of " + what);
    } catch (const Exception&) {
        PackError(fileName, 0, 0, "cannot be read");
    }
}

// The bytes are taken as they are, with no conversion of encoding or line ends; that is left to
// the parsers.
std::string ReadText(const std::string& fileName, const std::string& what) {
    const TBytes bytes = ReadInput(fileName, MaxTextFileBytes, what);
    return std::string(bytes.begin(), bytes.end());
}

// The bytes of a JPEG that the game's picture class accepts and decodes cleanly.
TBytes ReadJPEG(const std::string& fileName) {
    // The decoding below is only a test. What goes into the set is this byte sequence, unchanged,
    // so the picture is not compressed a second time.
    const TBytes bytes = ReadInput(fileName, MaxPayloadBytes, "a picture in a set");
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // The picture has to be read from the first byte, not from where the write ended.
    stream.SetPosition(0);
    TJPEGImage image;
    try {
        image.LoadFromStream(stream);
    } catch (const Exception& e) {
        PackError(fileName, 0, 0, e.Message());
    }
    // A load that throws nothing is not proof enough: the decoder can deliver a picture and still
    // have marked its data as damaged, so this is asked separately.
    if (image.Damaged())
        PackError(fileName, 0, 0, "JPEG error: the picture data is damaged or incomplete");
    return bytes;
}

// Any picture Qt reads, fitted to the size a set stores.
TBytes ReadFitted(const std::string& fileName, QSize size) {
    // Errors from reading the picture and from fitting it both end here and are reported again
    // under the name of the file, which matters when many photos are given.
    try {
        const PhotoFit::TSource source = PhotoFit::ReadSourceFile(QString::fromStdString(fileName));
        const QByteArray bytes = PhotoFit::FitCentred(source, size);
        return TBytes(bytes.begin(), bytes.end());
    } catch (const Exception& e) {
        PackError(fileName, 0, 0, e.Message());
    }
}

// What ParseBuild hands to Build. Values is keyed by the option with its dashes, such as "--out",
// and once parsing has succeeded it holds each of the four valued options with a non-empty value.
// Photos keeps the order of the command line, which is the order they are stored in.
struct TBuildOptions {
    std::map<std::string, std::string> Values;
    bool Alternate = false;
    bool Fit = false;
    std::vector<std::string> Photos;
};

TBuildOptions ParseBuild(int argc, char** argv) {
    TBuildOptions options;
    const std::vector<std::string> valued = {"--out", "--thumbnail", "--pattern", "--counts"};
    bool optionsEnd = false;
    // Arguments 0 and 1 are the program and the command, so the options begin at 2.
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        // Whatever does not begin with two dashes is a photo, and after a bare "--" everything is,
        // so "-- -x.jpg" names a photo. Before it, "-x.jpg" is refused as an unknown option, while
        // a lone "-" still counts as a file name.
        if (optionsEnd || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (!optionsEnd && arg.size() > 1 && arg[0] == '-')
                throw EUsage("unknown option " + arg);
            options.Photos.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (arg == "--alternate") {
            options.Alternate = true;
            continue;
        }
        if (arg == "--fit") {
            options.Fit = true;
            continue;
        }
        std::optional<std::string> value;
        // Only the first '=' divides, so "--out=a=b.p_g" gives the option "--out" and the value
        // "a=b.p_g".
        if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        }
        // Reached only for forms such as "--fit=1", since the bare flags were dealt with above.
        if (arg == "--alternate" || arg == "--fit")
            throw EUsage(arg + " takes no value");
        bool known = false;
        for (const auto& v : valued)
            known = known || v == arg;
        if (!known)
            throw EUsage("unknown option " + arg);
        // Without '=' the next argument is the value, whatever it looks like: "--out --fit" names
        // a file "--fit" and does not turn fitting on. The extra step of i keeps it from being
        // parsed again.
        if (!value) {
            if (i + 1 >= argc)
                throw EUsage(arg + " needs a value");
            value = argv[++i];
        }
        if (value->empty())
            throw EUsage(arg + " needs a value");
        // emplace leaves an existing entry alone and reports false, which is how a repeated option
        // is noticed.
        if (!options.Values.emplace(arg, *value).second)
            throw EUsage(arg + " is given twice");
    }
    // Build fetches these four with at() and relies on this check.
    for (const auto& v : valued)
        if (options.Values.count(v) == 0)
            throw EUsage("missing " + v);
    if (options.Photos.empty())
        throw EUsage("no photos given; a set needs at least one");
    return options;
}

HScrambleKey KeyFor(bool alternate) {
    const char* name = alternate ? "TESSARIN_ALTERNATE_KEY" : "TESSARIN_CONTENT_KEY";
    // A set is made with the key asked for, or not at all; the game's fallback to its
    // built-in key would make it with another one.
    const std::string asked = alternate ? AlternateKeyDigits() : ContentKeyDigits();
    // The condition groups as (alternate || !asked.empty()). A content key that was asked for but
    // is malformed is therefore kept and refused below, and an alternate key that is not set stays
    // empty and is refused too; only an empty content key leads to ContentKey().
    const std::string digits = alternate || !asked.empty() ? asked : ContentKey();
    if (!IsWellFormedKey(digits))
        throw Exception(std::string(name) + (digits.empty() ? " is not set" : " is malformed") +
                        ": it must be 40 digits, four groups of 10 each starting with 0 to 4");
    HScrambleKey key;
    key.SetKeyFromDigits(digits);
    return key;
}

int Build(int argc, char** argv) {
    const TBuildOptions options = ParseBuild(argc, argv);
    // Taken before any input is read, so a missing or malformed key ends the build at once.
    const HScrambleKey key = KeyFor(options.Alternate);
    // These references point into options, which has to outlive them.
    const std::string& out = options.Values.at("--out");
    const std::string& patternFile = options.Values.at("--pattern");
    const std::string& countsFile = options.Values.at("--counts");
    const std::string& thumbnailFile = options.Values.at("--thumbnail");
    std::vector<std::string> inputs = {thumbnailFile, patternFile, countsFile};
    inputs.insert(inputs.end(), options.Photos.begin(), options.Photos.end());
    // Before the work of reading and fitting; the writer checks again at the end.
    CheckOutputFile(out, inputs);
    // The small text files come before the pictures, so a mistake in them shows before the slow
    // decoding. The cell count of the pattern is needed to parse the counts, which fixes the order
    // of these two.
    const HFigura pattern = ParsePatternText(ReadText(patternFile, "a pattern"), patternFile);
    const std::vector<std::int32_t> counts =
        ParseCountsText(ReadText(countsFile, "a figure counts text"), countsFile, pattern.Count());
    // More counts than photos are accepted, fewer are not: 3 counts with 2 photos pass, 1 count
    // with 2 photos is refused.
    if (counts.size() < options.Photos.size())
        PackError(countsFile, 0, 0,
                  std::to_string(counts.size()) + " figure counts for " +
                      std::to_string(options.Photos.size()) + " photos; every level needs one");
    const TBytes thumbnail =
        options.Fit ? ReadFitted(thumbnailFile, PhotoFit::ThumbnailSize) : ReadJPEG(thumbnailFile);
    std::vector<TBytes> photos;
    for (const auto& photo : options.Photos)
        photos.push_back(options.Fit ? ReadFitted(photo, PhotoFit::PhotoSize) : ReadJPEG(photo));

    // Must agree with the choice made in KeyFor, as the selector is stored beside data scrambled
    // with that key.
    const std::uint8_t selector = options.Alternate ? 1 : 0;
    // The game's own loader must accept the file before it takes the target's name.
    WriteFileAtomically(
        out, MakeSetFile(selector, thumbnail, counts, pattern, photos, key),
        [&key](const std::string& written) {
            // The trial load gets the very key the set was made with, so it does not depend on
            // which key a game would pick.
            HData set;
            return set.LoadFromFile(written, key);
        },
        inputs);
    return 0;
}

int Info(int argc, char** argv) {
    // The program, the command and one file name make three.
    if (argc != 3)
        throw EUsage("info takes exactly one set file");
    const std::string fileName = argv[2];
    HData set;
    std::string reason;
    // A file that does not load is an answer rather than a mistake in usage, so it is reported
    // here with the loader's reason and ends with 1.
    if (!set.LoadFromFile(fileName, AlternateKeyFromEnvironment(), reason)) {
        std::cerr << "tessarin-pack: " << fileName << ": does not load as a set file: " << reason
                  << "\n";
        return 1;
    }
    std::cout << "file: " << fileName << "\n"
              << "key selector: " << int{set.KeySelector} << "\n"
              << "thumbnail: " << set.Thumbnail->Width() << " x " << set.Thumbnail->Height() << "\n"
              << "figure counts (" << set.FigureCounts.Count() << "):";
    for (std::int32_t i = 0; i < set.FigureCounts.Count(); ++i)
        std::cout << " " << set.FigureCounts.Items(i);
    std::cout << "\npattern (" << set.Pattern.Count() << " cells):\n" << DrawPattern(set.Pattern);
    std::cout << "photos (" << set.Photos.Count() << "):\n";
    for (std::int32_t i = 0; i < set.Photos.Count(); ++i)
        std::cout << "  " << i << ": " << set.Photos.Items(i)->Width() << " x "
                  << set.Photos.Items(i)->Height() << "\n";
    // A set can load and still not be playable. That is shown as one more line, and the exit code
    // stays 0.
    if (const std::string unplayable = set.UnplayableReason(); !unplayable.empty())
        std::cout << "not offered by the game: " << unplayable << "\n";
    return 0;
}

// What the set maker prints goes out through the console's own writing when the program ends:
// file and set names are UTF-8, which a Windows console shows only when written wide.
class TConsoleOutput {
public:
    // The text buffers are declared before the saved pointers and so exist before they are
    // installed here. From now on whatever is written to std::cout and std::cerr is held in
    // memory.
    TConsoleOutput() : FOut(std::cout.rdbuf(&FOutText)), FErr(std::cerr.rdbuf(&FErrText)) {}
    ~TConsoleOutput() {
        // The streams get their own buffers back first, since the ones in this object are about to
        // be destroyed. All of stdout is then written before all of stderr, whatever order the
        // texts were produced in.
        std::cout.rdbuf(FOut);
        std::cerr.rdbuf(FErr);
        Console::Write(stdout, FOutText.str());
        Console::Write(stderr, FErrText.str());
    }
    // A copy would restore the streams and print the collected text a second time.
    TConsoleOutput(const TConsoleOutput&) = delete;
    TConsoleOutput& operator=(const TConsoleOutput&) = delete;

private:
    std::stringbuf FOutText;
    std::stringbuf FErrText;
    // The streams' original buffers, kept only to be put back; they are not owned.
    std::streambuf* FOut;
    std::streambuf* FErr;
};

} // namespace

// Sets up output and arguments, then hands over to Build or Info, whose result is the exit code: 0
// for success, 1 for a failure, 2 for a wrong command line. Errors travel as exceptions to the
// handlers at the end.
int main(int argc, char** argv) {
    // Declared first so that it is destroyed last, after the handlers below have written their
    // messages.
    const TConsoleOutput output;
    // Names as FileName takes them, whatever the code page of the player's language.
    std::vector<std::string> arguments = Console::Arguments(argc, argv);
    // Build and Info expect the usual argv, so one is made of pointers into the strings. It holds
    // only as long as arguments is neither changed nor destroyed; the closing null is not counted
    // in argc.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    argc = static_cast<int>(arguments.size());
    argv = pointers.data();
    // Qt's image readers warn on stderr about what the set maker reports in one line itself.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << "tessarin-pack: " << text.toStdString() << "\n";
    });
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "build")
            return Build(argc, argv);
        if (command == "info")
            return Info(argc, argv);
        if (command == "--version" || command == "-v") {
            std::cout << "tessarin-pack " TESSARIN_VERSION "\n";
            return 0;
        }
        if (command == "--help" || command == "-h" || command == "help") {
            std::cout << Usage;
            return 0;
        }
        throw EUsage(command.empty() ? "no command given" : "unknown command " + command);
    } catch (const EUsage& e) {
        // EUsage derives from Exception, so its handler has to come before that one.
        std::cerr << "tessarin-pack: " << e.Message() << " (see tessarin-pack --help)\n";
        return 2;
    } catch (const Exception& e) {
        std::cerr << "tessarin-pack: " << e.Message() << "\n";
        return 1;
    } catch (const std::exception& e) {
        // Catches what the standard library throws, such as a failed allocation, so that it too
        // ends in one line and an exit code.
        std::cerr << "tessarin-pack: " << e.what() << "\n";
        return 1;
    }
}

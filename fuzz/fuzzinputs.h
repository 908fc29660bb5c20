#pragma once

#include <QByteArray>

// One input of each fuzz target, shared by the fuzzers and by the regression
// test that replays every input that ever crashed a reader. Each writes the
// bytes to a scratch file and reads it the way the program does; none may
// crash, hang or leak on any input.
namespace fuzzinputs {

void readBmp(const QByteArray& bytes);
void readIco(const QByteArray& bytes);
void readJpeg(const QByteArray& bytes);
// The first byte picks the file: the list file, the card file, a memo file
// or the picture settings; the rest is the file's content.
void readTextFile(const QByteArray& bytes);
// A vCard file as the import reads it: every card read, made a contact, and
// the cards written back and read again.
void readVCard(const QByteArray& bytes);

// The inputs by target name, as the folders of the corpus are named.
using Reader = void (*)(const QByteArray&);
Reader readerFor(const char* target);

} // namespace fuzzinputs

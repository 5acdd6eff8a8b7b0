/*
 * Runs commands on files through runCommandOnFiles and compares the outcome with invokeCommand
 * given the same text as a JSON argument, so the expected values come from the commands
 * themselves. Refusals are compared with fixed messages instead. The last test decodes whole files
 * with readTextFileInWorker.
 */
#include "file_operations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "core/command.h"
#include "core/json/json.h"
#include "file_handover.h"

namespace quillbarn {
namespace {

// Gives each test a folder of its own, which holds its input files and results and is removed
// afterwards.
class FileOperationsTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and is read
    // only after the call.
    char pattern[] = "/tmp/quillbarn-file-ops-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_ / name;
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Gives an empty string for an empty file and for one that cannot be opened, so a comparison
  // with a non-empty text fails for both.
  static std::string read(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }

  // Hands the file over in place of the command's "text" argument; `args` holds the remaining
  // ones.
  Expected<FileResult> run(std::string_view command, std::string_view args,
                           const std::filesystem::path& path) {
    return runCommandOnFiles(command, args, {{"text", path}}, folder_ / "scratch");
  }

  std::filesystem::path folder_;
};

// The digests and MACs read in pieces agree with the commands on the same text; the figures too.
TEST_F(FileOperationsTest, AnswersAsTheCommandDoesOnTheText) {
  // Longer than one piece read, so the pieces are joined.
  std::string text(3 << 20, 'a');
  // One character of three bytes and a line feed make the character and byte counts differ:
  // 3,145,730 characters in 3,145,732 bytes.
  text += "\xE4\xB8\xAD\n";
  const std::filesystem::path file = write("text.txt", text);
  const std::string quoted = json::quote(text);
  const std::pair<std::string_view, std::string> cases[] = {
      {"hash_text", R"({"algorithm":"sha256"})"},
      {"hmac", R"({"algorithm":"SHA-384","key":"secret"})"},
      {"text_stats", "{}"},
  };
  for (const auto& [command, args] : cases) {
    const Expected<FileResult> onFile = run(command, args, file);
    ASSERT_TRUE(onFile) << onFile.error().message;
    // Puts the text into the argument object by dropping its closing brace. A comma is needed only
    // after an existing member: "{}" has two characters and becomes {"text":...}, while
    // {"algorithm":"sha256"} becomes {"algorithm":"sha256","text":...}.
    const std::string withText =
        args.substr(0, args.size() - 1) + (args.size() > 2 ? "," : "") + "\"text\":" + quoted + "}";
    const CommandReply reply = invokeCommand(command, withText);
    ASSERT_TRUE(reply.ok) << reply.text;
    EXPECT_EQ(onFile->reply, reply.text) << command;
  }
}

// A text result is kept whole in a temporary file, its beginning in memory cut at a character,
// and saved whole; the file's byte-order mark is not part of the text.
TEST_F(FileOperationsTest, KeepsATextResultWholeAndSavesIt) {
  // The byte-order mark takes the first three bytes, which substr(3) leaves out of the text given
  // to the command below.
  std::string json = "\xEF\xBB\xBF[";
  for (int i = 0; i < 200000; ++i) json += (i ? ",\"" : "\"") + std::string("中文") + "\"";
  json += "]";
  const Expected<FileResult> formatted = run("json_format", "{}", write("in.json", json));
  ASSERT_TRUE(formatted) << formatted.error().message;
  const CommandReply expected =
      invokeCommand("json_format", "{\"text\":" + json::quote(json.substr(3)) + "}");
  ASSERT_TRUE(expected.ok);
  // The reply is a JSON string literal; parsing it gives the plain text that the file result
  // holds.
  const std::string whole = json::parse(expected.text).document.root().string();
  EXPECT_EQ(formatted->size, whole.size());
  EXPECT_LE(formatted->preview.size(), kResultPreviewBytes);
  // A UTF-8 character has at most four bytes, so cutting at a character boundary gives up three at
  // the most. A shorter preview would have lost a whole character that still fitted.
  EXPECT_GT(formatted->preview.size(), kResultPreviewBytes - 4);
  EXPECT_EQ(whole.substr(0, formatted->preview.size()), formatted->preview);
  const std::filesystem::path saved = folder_ / "saved.json";
  ASSERT_TRUE(saveFileResult(formatted->text, saved, 0600));
  EXPECT_EQ(read(saved), whole);
  // Compares all the permission bits, so access for the group or others fails the test as well as
  // a missing owner bit.
  EXPECT_EQ(std::filesystem::status(saved).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Two texts compared, each from its file (a UTF-16 one decoded) or typed.
TEST_F(FileOperationsTest, ComparesTwoTextsFromFilesOrArguments) {
  const std::filesystem::path a = write("a.txt", "one\ntwo\nthree\n");
  // The length is given because the text contains zero bytes: 2 for the mark and 2 for each of the
  // 8 characters make 18.
  const std::filesystem::path b =
      write("b.txt", std::string("\xFF\xFEo\0n\0e\0\n\0t\0w\0o\0\n\0", 18));
  const CommandReply expected =
      invokeCommand("text_diff", R"({"a":"one\ntwo\nthree\n","b":"one\ntwo\n"})");
  ASSERT_TRUE(expected.ok);
  // Each case names the sides that come from files and types the others, and all must give the
  // reply that two typed texts give.
  const std::pair<FileArguments, std::string> cases[] = {
      {{{"a", a}, {"b", b}}, "{}"},
      {{{"a", a}}, R"({"b":"one\ntwo\n"})"},
      {{{"b", b}}, R"({"a":"one\ntwo\nthree\n"})"},
  };
  for (const auto& [files, args] : cases) {
    const Expected<FileResult> compared = runCommandOnFiles("text_diff", args, files, folder_);
    ASSERT_TRUE(compared) << compared.error().message;
    EXPECT_EQ(compared->reply, expected.text) << args;
  }
  // A command that takes its text whole takes no file for another argument.
  EXPECT_EQ(runCommandOnFiles("json_format", "{}", {{"a", a}}, folder_).error().message,
            "此操作不能直接处理大文件");
}

TEST_F(FileOperationsTest, RefusesWithTheMessage) {
  const std::filesystem::path text = write("text.txt", "{}");
  // Command, arguments, file and message; an empty message means that only the refusal itself is
  // checked.
  const std::tuple<std::string_view, std::string_view, std::filesystem::path, std::string> cases[] =
      {
          {"json_format", "{}", write("binary.bin", std::string("a\0b", 3)), "这不是文本文件"},
          {"json_format", "{}", write("broken.json", "{"), ""},
          {"hash_text", R"({"algorithm":"md4"})", text, ""},
          {"uuid_generate", "{}", text, "此操作不能直接处理大文件"},
          {"hash_text", R"({"algorithm":"sha256"})", folder_ / "missing", "无法读取文件"},
      };
  for (const auto& [command, args, path, message] : cases) {
    const Expected<FileResult> result = run(command, args, path);
    ASSERT_FALSE(result) << command;
    if (!message.empty()) {
      EXPECT_EQ(result.error().message, message);
    }
  }
}

// A file that fits a field is decoded in the worker, or refused with the message.
TEST_F(FileOperationsTest, DecodesTheTextOfAFileThatFitsAField) {
  // In the first case the bytes 2D 4E after the mark are U+4E2D in little-endian order, which is
  // E4 B8 AD in UTF-8.
  const std::tuple<std::filesystem::path, bool, std::string> cases[] = {
      {write("utf16.txt", std::string("\xFF\xFE\x2D\x4E\n\0", 6)), true, "\xE4\xB8\xAD\n"},
      {write("binary.bin", std::string("a\0b", 3)), false, "这不是文本文件"},
      {folder_ / "missing", false, "无法读取文件"},
  };
  for (const auto& [path, ok, expected] : cases) {
    const WorkerReply text = readTextFileInWorker(path);
    EXPECT_EQ(text.ok, ok) << path;
    // A decoded text arrives in bytes(), a refusal's message in text().
    EXPECT_EQ(ok ? text.bytes() : text.text(), expected) << path;
  }
}

}  // namespace
}  // namespace quillbarn

/*
 * Checks saving, loading, renaming and copying of files, the line reader, the copy of packed
 * resources and the saved log. Most tests work in the temporary folder of the fixture and read
 * results back through the engine's own file access, so a mistake in IO cannot hide itself.
 * Failure shows in three ways, which callers must tell apart: a false result, an empty optional or
 * an exception.
 */
#include "engine/content/ContentFiles.h"
#include "engine/core/device/Device.h"
#include "engine/core/storage/Files.h"
#include "engine/graphics/textures/Texture2D.h"
#include "framework/files/IO.h"
#include "framework/files/Reader.h"
#include "framework/files/ResourcesCopier.h"
#include "framework/log/QBLog.h"
#include "tests/framework/data/DataTest.h"

namespace ZADidaz {
namespace {

class FileAccessTest : public Testing::BaseFixture {
protected:
    std::string At(const std::string& path) const { return TempFolder() / path; }
    std::string TextAt(const std::string& path) const { return Engine::Files::ReadText(At(path)).value_or("no file"); }
};

TEST_F(FileAccessTest, TextsAreAsciiUnlessAnOriginIsGiven) {
    IO::SaveFile(At("new/folder"), "a.txt", "a longer first text");
    // The shorter text replaces the longer one completely, and é is written as a question mark.
    IO::SaveFile(At("new/folder"), "a.txt", "Zoé");
    // With an origin the text is written as UTF-8. Loading reads ASCII, so the two bytes of é come
    // back as two question marks.
    IO::SaveFile(At("new/folder"), "b.txt", "Zoé", IO::ESeekOrigin::End);
    IO::SaveFile(At("new/folder"), "c.dat", "");

    std::optional<std::vector<std::string>> texts;
    IO::LoadAllFiles(At("new/folder"), "?.txt", texts);
    EXPECT_THAT(texts, testing::Optional(testing::ElementsAre("Zo?", "Zo??")));
    std::string text;
    // An empty file counts as not loaded, just like a missing one.
    EXPECT_FALSE(IO::LoadFile(At("new/folder/c.dat"), text) || IO::LoadFile(At("none"), text));

    IO::LoadAllFiles(At("missing"), "*", texts);
    // A missing folder resets the list and is created on the way.
    EXPECT_TRUE(!texts && std::filesystem::is_directory(At("missing")));
}

TEST_F(FileAccessTest, AnImageComesBack) {
    const auto image = Engine::Texture2D::Create(3, 2);
    // One pixel in a corner reveals an image that comes back mirrored or turned.
    image->SetPixel(2, 1, Engine::Color::Red());
    IO::SaveFile(At(""), "a.png", *image);

    Engine::Ref<Engine::Texture2D> loaded;
    ASSERT_TRUE(IO::LoadFile(At("a.png"), loaded));
    EXPECT_EQ(loaded->GetPixels32(), image->GetPixels32());
    EXPECT_FALSE(IO::LoadFile(WriteFile("b.png", "no picture"), loaded));
}

TEST_F(FileAccessTest, ARenameNeverLosesItsSource) {
    WriteFile("source", "kept");
    WriteFile("target", "replaced");
    // A failed rename leaves the source in place, on which the next two calls depend. The last one
    // moves it over the existing target, so a further rename finds nothing.
    EXPECT_FALSE(IO::RenameFile(At("source"), At("no/such/folder")));
    EXPECT_TRUE(IO::RenameFile(At("source"), At("source")));
    EXPECT_TRUE(IO::RenameFile(At("source"), At("target")));
    EXPECT_EQ(TextAt("target"), "kept");
    EXPECT_FALSE(IO::RenameFile(At("source"), At("target")));
}

TEST_F(FileAccessTest, CopiesFolders) {
    WriteFile("from/a", "1");
    WriteFile("from/inner/b", "2");
    IO::CopyDirectory(At("from"), At("flat"), false);
    EXPECT_TRUE(TextAt("flat/a") == "1" && !std::filesystem::exists(At("flat/inner")));
    // The target lies inside the source, so the copy must not take in its own output. The closing
    // slash must not change the relative paths either.
    IO::CopyDirectory(At("from/"), At("from/inner/backup"), true);
    EXPECT_EQ(TextAt("from/inner/backup/inner/b"), "2");
    // The second argument is a folder, and the file keeps its name in it.
    IO::CopyFile(At("from/a"), At("single"));
    EXPECT_EQ(TextAt("single/a"), "1");
    EXPECT_THROW(IO::CopyFile(At("none"), At("single")), std::runtime_error);
    EXPECT_THROW(IO::CopyDirectory(At("none"), At("single"), true), std::runtime_error);
}

TEST_F(FileAccessTest, AConsoleHasNoFiles) {
    WriteFile("a", "1");
    // The platform is switched after the file was written. From here on saving and deleting do
    // nothing and loading fails, although the file exists.
    Engine::Device::Profile().Platform = Engine::RuntimePlatform::Switch;
    IO::SaveFile(At(""), "a", "2");
    IO::DeleteFile(At("a"));
    std::string text;
    EXPECT_FALSE(IO::LoadFile(At("a"), text));
    EXPECT_EQ(TextAt("a"), "1");
}

TEST_F(FileAccessTest, TheReaderGoesLineByLine) {
    Reader reader("é\r\nlast");
    EXPECT_EQ(reader.Peek(), 0xE9);
    // A line ends at the line feed, which is dropped, while the carriage return stays. The
    // position is then 3, counted in letters.
    EXPECT_EQ(reader.ReadLine(), "é\r");
    EXPECT_EQ(reader.GetSeek(), 3);
    EXPECT_EQ(reader.NotRead(), "last");
    // A position beyond the end reads as the end: -1 for a letter and an empty line.
    reader.Seek(99);
    EXPECT_TRUE(reader.Read() == -1 && reader.ReadLine().empty());
    EXPECT_EQ(reader.ReadSucceed(), "é\r\nlast");
}

TEST_F(FileAccessTest, ResourcesAreCopiedOnce) {
    // The list mixes line ends, a leading blank and a name without a file, and the entries must
    // still be found.
    WriteFile("content/Pack/List.txt", "one.txt\r\nmissing.txt\n deep/two.txt");
    WriteFile("content/Pack/one.txt", "é");
    WriteFile("content/Pack/deep/two.txt", "2");
    WriteFile("out/one.txt", "edited");
    Engine::ContentFiles::AddRoot(At("content"));
    // The closing backslash ends up as a slash, as the messages below show.
    ResourcesCopier::SetResourcesBaseDirectory("Pack\\");
    ResourcesCopier::SetOutputBaseDirectory(At("out"));

    // One missing entry is logged but does not fail the copy, and a file that is already there
    // keeps its content. With true the list itself is copied too.
    EXPECT_TRUE(ResourcesCopier::CopyFiles("List.txt", true));
    EXPECT_EQ(TextAt("out/one.txt"), "edited");
    EXPECT_EQ(TextAt("out/deep/two.txt"), "2");
    EXPECT_EQ(TextAt("out/List.txt"), TextAt("content/Pack/List.txt"));
    EXPECT_TRUE(Logged("Pack/missing is invalid"));
    EXPECT_FALSE(ResourcesCopier::CopyFiles("None.txt", false));
    EXPECT_TRUE(Logged("ResourcesCopier.LoadDescriptor() - Pack/None.txt is invalid"));
}

TEST_F(FileAccessTest, TheLogIsSavedUnderItsTitle) {
    QBLog::SetProjectName("QBGame");
    QBLog::Log("Error", "Zoé");
    const std::string text = QBLog::SaveLogs("run.txt", "Title");
    // The title takes the first line, and é survives in the saved file, unlike in a plain IO save.
    EXPECT_EQ(text, "Title\n 0.00 - Error - Zoé\n");
    EXPECT_EQ(Engine::Files::ReadText(IO::DataPath() + "/Logs/run.txt"), text);
}

}  // namespace
}  // namespace ZADidaz

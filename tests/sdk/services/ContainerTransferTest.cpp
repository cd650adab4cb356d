#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/services/containertransfer/ContainerTransferComponent.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using Kavrin::Api::ContainerTransfer::ContainerChunk;

class ContainerTransfer : public Testing::SdkFixture {
protected:
    void SetUp() override {
        m_Client = MakeClient();
        const auto auth = m_Client->Call<Kavrin::AuthorizationComponent>();
        Await(auth->GetEnvironmentInfo());
        Await(auth->SignInZelmo("ann"));
        m_Containers = m_Client->Call<Kavrin::ContainerTransferComponent>();
    }

    std::unique_ptr<Kavrin::KavrinSdk> m_Client;
    std::shared_ptr<Kavrin::ContainerTransferComponent> m_Containers;
};

TEST_F(ContainerTransfer, SendsMegabytesInChunksAndGetsThemBack) {
    constexpr std::size_t c_ChunkSize = 768 * 1024;
    std::string body(4 * c_ChunkSize - 1000, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>((i * 7919) % 251);
    }
    for (int call = 0; call < 2; ++call) {
        std::vector<ContainerChunk> chunks;
        for (int number = call * 2; number < call * 2 + 2; ++number) {
            ContainerChunk chunk;
            chunk.SetNumber(number);
            chunk.SetKey(fmt::format("part-{}", number));
            chunk.SetData(body.substr(number * c_ChunkSize, c_ChunkSize));
            chunks.push_back(std::move(chunk));
        }
        Await(m_Containers->UploadChunks("save-1", std::move(chunks)));
    }
    const std::string container = Await(m_Containers->CommitUpload("save-1")).ContainerId();
    ASSERT_FALSE(container.empty());
    // After the commit the upload is the container's: more chunks and a second commit are both refused as such.
    EXPECT_EQ(CodeOf(AwaitError(m_Containers->UploadChunks("save-1", {}))), 23650);
    EXPECT_EQ(CodeOf(AwaitError(m_Containers->CommitUpload("save-1"))), 23650);

    const auto info = Await(m_Containers->GetContainerInfo(container));
    ASSERT_EQ(info.ChunkInfos().size(), 4);
    EXPECT_EQ(info.chunk_infos(3).Size(), static_cast<int>(c_ChunkSize - 1000));
    std::string back;
    const auto download = Await(m_Containers->DownloadChunks(container, {0, 1, 2, 3}));
    for (const auto& part : download.Chunks()) {
        back += part.Data();
    }
    EXPECT_EQ(back.size(), body.size());
    EXPECT_TRUE(back == body);
}

TEST_F(ContainerTransfer, RefusesAbsentIdsAndUnknownContainers) {
    EXPECT_THROW(Await(m_Containers->CommitUpload(std::nullopt)), Kavrin::Contracts::ArgumentNullError);
    EXPECT_EQ(CodeOf(AwaitError(m_Containers->GetContainerInfo("missing"))), 23652);
    EXPECT_EQ(CodeOf(AwaitError(m_Containers->CommitUpload("never-uploaded"))), 23652);
}

}  // namespace

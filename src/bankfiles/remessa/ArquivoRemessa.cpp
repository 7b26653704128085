#include "src/bankfiles/remessa/ArquivoRemessa.h"

#include "platform/core/Exceptions.h"

#include <QFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace korva::remessa {

namespace {

constexpr qsizetype kTamanhoBloco = 256 * 1024;

// Upper half of Windows-1252: character -> byte, read from Qt's codec.
const std::array<std::pair<char16_t, char>, 128>& MetadeSuperior()
{
    static const auto tabela = [] {
        std::array<std::pair<char16_t, char>, 128> t{};
        QStringDecoder decodificador("windows-1252");
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char b = static_cast<char>(byte);
            const QString c = decodificador.decode(QByteArrayView(&b, 1));
            // Bytes the code page leaves undefined map to themselves.
            const char16_t unidade = c.size() == 1 && c[0] != QChar::ReplacementCharacter ? c[0].unicode()
                                                                                             : char16_t(byte);
            t[byte - 0x80] = {unidade, b};
        }
        return t;
    }();
    return tabela;
}

// Opens the path itself, never what a link there points to.
std::unique_ptr<QFile> AbreSemSeguirLink(const QString& caminho, int modo, QIODevice::OpenMode qt, QString& motivo)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), modo | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        motivo = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    auto arquivo = std::make_unique<QFile>(caminho);
    if (!arquivo->open(fd, qt, QFileDevice::AutoCloseHandle)) {
        motivo = arquivo->errorString();
        ::close(fd);
        return nullptr;
    }
    return arquivo;
}

char ByteDe(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return static_cast<char>(u);
    for (const auto& [unidade, byte] : MetadeSuperior()) {
        if (unidade == u)
            return byte;
    }
    return '?';
}

// Writes the bytes of `texto` at `destino`, which has room for them.
void CodificaEm(const QString& texto, char* destino)
{
    for (const QChar c : texto)
        *destino++ = ByteDe(c);
}

}  // namespace

QByteArray CodificaWindows1252(const QString& texto)
{
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    CodificaEm(texto, bytes.data());
    return bytes;
}

TArquivoRemessa::TArquivoRemessa() = default;
TArquivoRemessa::~TArquivoRemessa() { Abandona(); }

void TArquivoRemessa::Assign(const QString& caminho)
{
    Abandona();
    caminho_ = caminho;
}

void TArquivoRemessa::Rewrite(Criacao criacao)
{
    Abandona();
    const int modo = O_WRONLY | O_CREAT | (criacao == Criacao::SomenteNovo ? O_EXCL : O_TRUNC);
    QString motivo;
    auto arquivo = AbreSemSeguirLink(caminho_, modo, QIODevice::WriteOnly, motivo);
    if (!arquivo)
        FalhaES(QStringLiteral("criar"), motivo);
    arquivo_ = std::move(arquivo);
    pendente_.clear();
}

void TArquivoRemessa::WriteLn(const QString& registro)
{
    if (!arquivo_)
        FalhaES(QStringLiteral("gravar"), QStringLiteral("o arquivo não está aberto"));
    // Encoded straight into the pending block.
    const qsizetype inicio = pendente_.size();
    pendente_.resize(inicio + registro.size() + 2);
    char* destino = pendente_.data() + inicio;
    CodificaEm(registro, destino);
    destino[registro.size()] = '\r';
    destino[registro.size() + 1] = '\n';
    if (pendente_.size() >= kTamanhoBloco)
        Descarrega();
}

void TArquivoRemessa::Descarrega()
{
    if (pendente_.isEmpty())
        return;
    if (arquivo_->write(pendente_) != pendente_.size())
        FalhaES(QStringLiteral("gravar"), arquivo_->errorString());
    pendente_.clear();
}

void TArquivoRemessa::CloseFile()
{
    if (!arquivo_)
        return;
    try {
        Descarrega();
        if (!arquivo_->flush())
            FalhaES(QStringLiteral("gravar"), arquivo_->errorString());
    } catch (...) {
        Abandona();
        throw;
    }
    arquivo_->close();
    const bool falhou = arquivo_->error() != QFileDevice::NoError;
    const QString motivo = arquivo_->errorString();
    arquivo_.reset();
    if (falhou)
        FalhaES(QStringLiteral("fechar"), motivo);
}

void TArquivoRemessa::Abandona() noexcept
{
    if (arquivo_) {
        if (!pendente_.isEmpty())
            arquivo_->write(pendente_);
        arquivo_->close();
        arquivo_.reset();
    }
    pendente_.clear();
}

QList<QByteArray> TArquivoRemessa::LeLinhas() const
{
    QString motivo;
    const auto arquivo = AbreSemSeguirLink(caminho_, O_RDONLY, QIODevice::ReadOnly, motivo);
    if (!arquivo)
        FalhaES(QStringLiteral("ler"), motivo);
    const QByteArray conteudo = arquivo->readAll();
    if (arquivo->error() != QFileDevice::NoError)
        FalhaES(QStringLiteral("ler"), arquivo->errorString());

    QList<QByteArray> linhas;
    linhas.reserve(conteudo.size() / 240 + 1);
    qsizetype inicio = 0;
    qsizetype i = 0;
    while (i < conteudo.size()) {
        const char c = conteudo[i];
        if (c == '\r' || c == '\n') {
            linhas.append(conteudo.mid(inicio, i - inicio));
            i += (c == '\r' && i + 1 < conteudo.size() && conteudo[i + 1] == '\n') ? 2 : 1;
            inicio = i;
        } else {
            ++i;
        }
    }
    if (inicio < conteudo.size())
        linhas.append(conteudo.mid(inicio));
    return linhas;
}

void TArquivoRemessa::FalhaES(const QString& acao, const QString& motivo) const
{
    throw platform::Exception(QStringLiteral("Erro de E/S ao %1 o arquivo %2: %3").arg(acao, caminho_, motivo));
}

}  // namespace korva::remessa

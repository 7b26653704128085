/*
 * Writes records to a file as Windows-1252 lines ending in CR LF, through a raw descriptor so that
 * each system error can be reported. Rewrite opens the destination itself, while RewriteTemporario
 * writes beside it until Publica renames the result or Descarta deletes it. WriteLn gathers
 * records in pendente_, Descarrega sends them out, and CloseFile flushes and syncs. caminho_ is
 * the file in use, destino_ the final name, and fd_ is negative when nothing is open.
 */
#include "src/bankfiles/remessa/ArquivoRemessa.h"

#include "platform/core/Exceptions.h"

#include <QFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <cstring>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korva::remessa {

namespace {

constexpr qsizetype kTamanhoBloco = 256 * 1024;

// Upper half of Windows-1252: character -> byte, read from Qt's codec.
const std::array<std::pair<char16_t, char>, 128>& MetadeSuperior()
{
    // Built once, on first use. Entry i belongs to byte 0x80 + i, so the byte for "é", 0xE9, is
    // entry 105.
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
    // O_NOFOLLOW covers the last part of the path only; links among the folders are still
    // followed. O_CLOEXEC keeps the descriptor from programs started later.
    const int fd = ::open(QFile::encodeName(caminho).constData(), modo | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        motivo = MotivoES(errno);
        return nullptr;
    }
    auto arquivo = std::make_unique<QFile>(caminho);
    // On success the QFile owns the descriptor and closes it; on failure it is still this
    // function's to close.
    if (!arquivo->open(fd, qt, QFileDevice::AutoCloseHandle)) {
        motivo = arquivo->errorString();
        ::close(fd);
        return nullptr;
    }
    return arquivo;
}

// Gives exactly one byte per UTF-16 unit, which the callers rely on when they size their buffers.
char ByteDe(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return static_cast<char>(u);
    for (const auto& [unidade, byte] : MetadeSuperior()) {
        if (unidade == u)
            return byte;
    }
    // A character outside the code page becomes "?"; one stored as a surrogate pair becomes two.
    return '?';
}

// Writes the bytes of `texto` at `destino`, which has room for them.
void CodificaEm(const QString& texto, char* destino)
{
    // Records are nearly all ASCII: only the rest looks up the code page.
    const QChar* unidades = texto.constData();
    for (qsizetype i = 0, n = texto.size(); i < n; ++i) {
        const char16_t u = unidades[i].unicode();
        destino[i] = u < 0x80 ? static_cast<char>(u) : ByteDe(unidades[i]);
    }
}

}  // namespace

QByteArray CodificaWindows1252(const QString& texto)
{
    // One byte per unit, so "ação" takes 4 bytes, and each of them is written by CodificaEm before
    // the array is returned.
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    CodificaEm(texto, bytes.data());
    return bytes;
}

// Gives the reason that ends an error message. ELOOP is worded as a link at the path itself
// because the files are opened with O_NOFOLLOW.
QString MotivoES(int erro)
{
    switch (erro) {
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
    case EDQUOT: return QStringLiteral("a cota de disco do usuário acabou");
    case EFBIG: return QStringLiteral("o arquivo passou do tamanho máximo permitido");
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case EROFS: return QStringLiteral("a pasta está num disco somente de leitura");
    case EIO: return QStringLiteral("erro de entrada e saída no disco");
    case ENOENT: return QStringLiteral("arquivo ou pasta inexistente");
    case EEXIST: return QStringLiteral("o arquivo já existe");
    case ELOOP: return QStringLiteral("o caminho é um link simbólico");
    case ENOTDIR: return QStringLiteral("parte do caminho não é uma pasta");
    case EISDIR: return QStringLiteral("o caminho é uma pasta");
    case ENAMETOOLONG: return QStringLiteral("o nome do arquivo é longo demais");
    case EMFILE:
    case ENFILE: return QStringLiteral("há arquivos abertos demais");
    case EBUSY: return QStringLiteral("o arquivo está em uso");
    default: return QStringLiteral("falha do sistema número %1").arg(erro);
    }
}

// One hook shared by all instances, called by Adota with the new descriptor before any record is
// written. An empty function means no call.
std::function<void(int)>& TArquivoRemessa::AoCriarParaTeste()
{
    static std::function<void(int)> gancho;
    return gancho;
}

TArquivoRemessa::TArquivoRemessa() = default;
// Closes a file left open without reporting errors; a caller that needs to know the records were
// written calls CloseFile first.
TArquivoRemessa::~TArquivoRemessa() { Abandona(); }

void TArquivoRemessa::Assign(const QString& caminho)
{
    Abandona();
    caminho_ = caminho;
    destino_ = caminho;
}

void TArquivoRemessa::Cria(int modo)
{
    // Whatever was open is released first, so if the open below fails the object is simply closed.
    Abandona();
    const int fd = ::open(QFile::encodeName(caminho_).constData(), modo | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        FalhaES(QStringLiteral("criar"), MotivoES(errno));
    Adota(fd);
}

void TArquivoRemessa::Adota(int fd)
{
    fd_ = fd;
    // Nothing pending from an earlier file may reach the new one.
    pendente_.clear();
    if (AoCriarParaTeste())
        AoCriarParaTeste()(fd_);
}

void TArquivoRemessa::Rewrite(Criacao criacao)
{
    // Returns to the final name, since RewriteTemporario may have left caminho_ on a temporary
    // one.
    caminho_ = destino_;
    // O_EXCL makes the existence check and the creation one step, so a file made by another
    // process is not overwritten; O_TRUNC empties the existing one.
    Cria(O_WRONLY | O_CREAT | (criacao == Criacao::SomenteNovo ? O_EXCL : O_TRUNC));
}

// Refuses early, before records are produced, a destination that cannot be used. Publica checks
// again for SomenteNovo, as a file may appear in between.
void TArquivoRemessa::ConfereDestino(Criacao criacao) const
{
    struct stat info {};
    // lstat looks at the link itself, where stat would describe its target. A missing destination
    // is the good case.
    if (::lstat(QFile::encodeName(destino_).constData(), &info) != 0) {
        if (errno == ENOENT)
            return;
        FalhaES(QStringLiteral("criar"), MotivoES(errno));
    }
    if (S_ISLNK(info.st_mode))
        FalhaES(QStringLiteral("criar"), MotivoES(ELOOP));
    if (criacao == Criacao::SomenteNovo)
        FalhaES(QStringLiteral("criar"), MotivoES(EEXIST));
    if (!S_ISREG(info.st_mode))
        FalhaES(QStringLiteral("criar"), MotivoES(EISDIR));
}

void TArquivoRemessa::RewriteTemporario(Criacao criacao)
{
    Abandona();
    ConfereDestino(criacao);
    // A hidden name of this process in the same folder, so the rename stays
    // on one file system; a name left by an earlier attempt is skipped.
    const qsizetype barra = destino_.lastIndexOf(u'/');
    // For "/out/a.txt" and process 123 the first name is "/out/.a.txt.123.0.tmp". Without a slash
    // barra is -1, which leaves the folder empty and the name whole.
    const QString pasta = destino_.left(barra + 1);
    const QString nome = destino_.mid(barra + 1);
    for (int tentativa = 0;; ++tentativa) {
        const QString temporario = pasta + u'.' + nome + QStringLiteral(".%1.%2.tmp").arg(::getpid()).arg(tentativa);
        const int fd = ::open(QFile::encodeName(temporario).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // caminho_ changes only once the file exists, so a failed attempt leaves it as it was.
            caminho_ = temporario;
            Adota(fd);
            return;
        }
        const int erro = errno;
        // Only a taken name is worth another number, and the hundredth attempt (number 99) is the
        // last.
        if (erro != EEXIST || tentativa >= 99)
            FalhaES(QStringLiteral("criar"), MotivoES(erro));
    }
}

void TArquivoRemessa::Publica(Criacao criacao)
{
    if (!Temporario())
        return;
    // The data is flushed and synced before the rename. If that throws, the destination keeps its
    // previous content.
    if (Aberto())
        CloseFile();
    const QByteArray de = QFile::encodeName(caminho_);
    const QByteArray para = QFile::encodeName(destino_);
    // rename replaces the old file in one step, so readers see either the old or the new one.
    // RENAME_NOREPLACE fails with EEXIST if the name is taken.
    const int resultado = criacao == Criacao::SubstituiExistente
                              ? ::rename(de.constData(), para.constData())
                              : ::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE);
    // On failure caminho_ still names the temporary file, so Descarta can remove it.
    if (resultado != 0) {
        const int erro = errno;
        throw platform::Exception(QStringLiteral("Erro de E/S ao dar o nome %1 ao arquivo %2: %3")
                                      .arg(destino_, caminho_, MotivoES(erro)));
    }
    caminho_ = destino_;
}

void TArquivoRemessa::Descarta() noexcept
{
    // Closes first, then deletes, and caminho_ goes back to the final name.
    Abandona();
    if (Temporario()) {
        ::unlink(QFile::encodeName(caminho_).constData());
        caminho_ = destino_;
    }
}

void TArquivoRemessa::WriteLn(const QString& registro)
{
    if (fd_ < 0)
        FalhaES(QStringLiteral("gravar"), QStringLiteral("o arquivo não está aberto"));
    // Encoded straight into the pending block.
    const qsizetype inicio = pendente_.size();
    // The two extra bytes hold the line end: a record of 240 characters adds 242.
    pendente_.resize(inicio + registro.size() + 2);
    // Taken after the resize, which may have moved the buffer.
    char* destino = pendente_.data() + inicio;
    CodificaEm(registro, destino);
    destino[registro.size()] = '\r';
    destino[registro.size() + 1] = '\n';
    if (pendente_.size() >= kTamanhoBloco)
        Descarrega();
}

void TArquivoRemessa::Descarrega()
{
    const char* dados = pendente_.constData();
    qsizetype resta = pendente_.size();
    // write may accept only part of the block, so the loop goes on from where it stopped; a call
    // interrupted by a signal is repeated.
    while (resta > 0) {
        const ssize_t escritos = ::write(fd_, dados, size_t(resta));
        if (escritos < 0) {
            if (errno == EINTR)
                continue;
            FalhaES(QStringLiteral("gravar"), MotivoES(errno));
        }
        dados += escritos;
        resta -= escritos;
    }
    pendente_.clear();
}

void TArquivoRemessa::CloseFile()
{
    if (fd_ < 0)
        return;
    try {
        Descarrega();
        // EINVAL and EROFS mean the descriptor refers to something that cannot be synced, which is
        // not a lost write.
        if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS)
            FalhaES(QStringLiteral("gravar"), MotivoES(errno));
    } catch (...) {
        // The descriptor is released before the error goes on to the caller.
        Abandona();
        throw;
    }
    const int fd = fd_;
    // Cleared before close, so a failing close is not repeated by Abandona on a number that may
    // already belong to another file. On Linux the descriptor is gone even after EINTR.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        FalhaES(QStringLiteral("fechar"), MotivoES(errno));
}

// The close for paths that must not throw: errors are ignored, and a second call does nothing.
void TArquivoRemessa::Abandona() noexcept
{
    if (fd_ >= 0) {
        // What is pending still goes out, so the check reads what was written.
        if (!pendente_.isEmpty()) {
            [[maybe_unused]] const ssize_t ignorado = ::write(fd_, pendente_.constData(), size_t(pendente_.size()));
        }
        ::close(fd_);
        fd_ = -1;
    }
    pendente_.clear();
}

QList<QByteArray> TArquivoRemessa::LeLinhas() const
{
    QString motivo;
    // Reads caminho_, so before Publica this is the temporary file. Records still in pendente_ are
    // not in it yet.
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
            // CR LF counts as one line end, and a lone CR or LF also ends a line: "A\r\n\r\nB"
            // gives "A", an empty line and "B".
            i += (c == '\r' && i + 1 < conteudo.size() && conteudo[i + 1] == '\n') ? 2 : 1;
            inicio = i;
        } else {
            ++i;
        }
    }
    // A last line without a line end is kept, while a final line end adds no empty line.
    if (inicio < conteudo.size())
        linhas.append(conteudo.mid(inicio));
    return linhas;
}

void TArquivoRemessa::FalhaES(const QString& acao, const QString& motivo) const
{
    // The user knows the file by its final name, not by the temporary one.
    throw platform::Exception(QStringLiteral("Erro de E/S ao %1 o arquivo %2: %3").arg(acao, destino_, motivo));
}

}  // namespace korva::remessa

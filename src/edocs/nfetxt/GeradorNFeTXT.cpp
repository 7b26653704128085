/*
 * Turns a list of note keys into one batch text file plus a stored copy of each note's text. Gera
 * reads headers and details through fonte_, numbers the notes and has EscreveNotaTXT write their
 * texts; then, in one transaction, it stores them through ArmazenaTextoNFe and writes the file
 * through GravaArquivoLote before committing. Emissor.tipoEmissor sets how far this goes: 1 only
 * collects the note ids, 2 does the whole work, and other values stop after numbering.
 */
#include "src/edocs/nfetxt/GeradorNFeTXT.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/dotmatrix/TextEncoder.h"
#include "src/edocs/nfetxt/RegistrosNFeTXT.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korva::edoc::nfetxt {

namespace {

const QChar kCR = QChar(13);

// Marked noreturn so that noPasso may end in its handlers without returning a value.
[[noreturn]] void falha(const char* passo, const QString& causa)
{
    throw platform::Exception(QString::fromUtf8(passo) + kCR + causa);
}

// Runs one step and puts the step's text in front of any error, with the cause after a carriage
// return. It returns whatever f returns, void included, so it serves both the reads and the store.
// platform::Exception is caught first to keep its own message.
template <typename F>
auto noPasso(const char* passo, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const platform::Exception& e) {
        falha(passo, e.Message());
    } catch (const std::exception& e) {
        falha(passo, QString::fromUtf8(e.what()));
    }
}

// These three kinds are the ones with a referenciadas query in FonteNFeTXTBanco.cpp; the two lists
// have to change together, as do the two checks below with titulos and extra.
bool temReferencias(const QString& t)
{
    return t == QLatin1String("DE") || t == QLatin1String("DS") || t == QLatin1String("A");
}

bool temTitulos(const QString& t) { return t == QLatin1String("F") || t == QLatin1String("A"); }

bool temInformacaoExtra(const QString& t)
{
    static const QStringList tipos{"F", "A", "DE", "FE", "DS"};
    return tipos.contains(t);
}

}  // namespace

ResultadoGeracaoNFe GeradorNFeTXT::Gera(const QList<qint64>& Notas, const QString& Tipo, double PrimeiroNumero,
                                        const ConfiguracaoEmissor& Emissor, const QString& Usuario,
                                        const QDateTime& Momento)
{
    ResultadoGeracaoNFe r;
    QList<NotaSolicitada> solicitadas;
    // Requested notes that aren't found are left out here, so they can't appear later among the
    // notes not generated.
    for (qint64 seq : Notas)
        if (auto n = fonte_.NotaSolicitada_(Tipo, seq))
            solicitadas << *n;

    const QList<QVariantMap> cabecalhos = noPasso(" - Erro ao selecionar os dados da(s) nota(s): ", [&] {
        // Checked inside the step so that the message for an unknown kind gets the same prefix as
        // a failed query.
        if (!TipoNotaConhecido(Tipo))
            throw platform::Exception(QStringLiteral("Tipo de nota desconhecido: ") + Tipo);
        return fonte_.Cabecalhos(Tipo, Notas);
    });

    if (!cabecalhos.isEmpty() && AoAbrirNotas)
        AoAbrirNotas();

    QSet<QString> lidas;
    QStringList textos;
    // Starting values for the number range in the file name: the first note replaces both, and
    // notes 120, 121 and 125 end with 120 and 125.
    qint64 minimo = 999999999, maximo = 0;
    QString sufixo;
    NumeracaoNFe numeracao(Tipo, PrimeiroNumero, Emissor.ambiente);
    for (const QVariantMap& cab : cabecalhos) {
        // Collected before the issuer type is tested, so the ids are returned for each type.
        r.idsNotaFiscal << TextoColuna(cab, "ID_NOTA_FISCAL").toLongLong();
        if (Emissor.tipoEmissor == 1)
            continue;
        if (AoLerNota)
            AoLerNota();
        lidas.insert(TextoColuna(cab, "SEQUENCIAL_NOTA"));
        QString extra;
        if (temInformacaoExtra(Tipo))
            extra = noPasso(" - Erro ao selecionar as informações adicionais da nota: ",
                            [&] { return fonte_.InformacaoExtra(Tipo, cab); });
        // The cut applies to the queried text alone; the references are worked in afterwards.
        extra = CortaInformacaoExtra(extra);
        // The header's number goes in, and the result is what the titles query, the note's text
        // and the file name use.
        const qint64 numero = numeracao.numero(TextoColuna(cab, "nNF").toLongLong());
        if (Emissor.tipoEmissor != 2)
            continue;
        minimo = std::min(minimo, numero);
        maximo = std::max(maximo, numero);
        NotaTXT nota;
        nota.tipo = Tipo;
        nota.cabecalho = cab;
        nota.numero = numero;
        if (temReferencias(Tipo)) {
            nota.referenciadas = noPasso(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): ",
                                         [&] { return fonte_.Referenciadas(Tipo, cab); });
            extra = InformacaoComReferencias(extra, Tipo, nota.referenciadas);
        }
        nota.informacaoExtra = extra;
        nota.itens = noPasso(" - Erro ao selecionar os dados do(s) item(ns) da nota: ",
                             [&] { return fonte_.Itens(Tipo, cab); });
        if (temTitulos(Tipo))
            nota.titulos = noPasso(" - Erro ao selecionar as informações do(s) título(s): ",
                                   [&] { return fonte_.Titulos(Tipo, numero, cab); });
        const TextoNotaTXT texto = EscreveNotaTXT(nota);
        // The last note's suffix is the one that reaches the file name; for kinds other than F it
        // stays empty.
        if (Tipo == QLatin1String("F"))
            sufixo = texto.sufixo;
        textos << texto.texto;
    }

    if (!cabecalhos.isEmpty() && AoGravar)
        AoGravar();
    if (Emissor.tipoEmissor == 2) {
        if (!textos.isEmpty()) {
            // All the texts or none: a failed batch leaves no text claiming a file.
            platform::db::Transaction transacao(banco_);
            int i = 0;
            for (const QVariantMap& cab : cabecalhos) {
                // Texts and headers pair up by position. This holds because, with tipoEmissor 2,
                // the loop above skips no header and adds one text for each.
                const QString& texto = textos.at(i++);
                noPasso(" - Erro ao registro de log: ", [&] {
                    ArmazenaTextoNFe(banco_, Tipo, TextoColuna(cab, "SEQUENCIAL_NOTA").toLongLong(),
                                     TextoArmazenado(texto), Usuario);
                });
            }
            r.arquivo = NomeArquivoLote(minimo, maximo, Usuario, Momento, sufixo);
            r.caminho = QDir(Emissor.pasta).filePath(r.arquivo);
            // Written before the commit: if the file can't be saved, the exception leaves while
            // the stored texts are still uncommitted.
            GravaArquivoLote(Emissor.pasta, r.arquivo, TextoLote(textos));
            transacao.Commit();
            r.mensagem = QStringLiteral("Arquivo ") + r.arquivo + QStringLiteral(" gerado com sucesso!") + kCR
                         + QStringLiteral("Salvo em: ") + Emissor.pasta;
        }
        // Outside the test for texts, so requested notes are compared with those read even when no
        // header came back and no file was made.
        r.naoGeradas = NotasNaoGeradas(solicitadas, lidas);
    }
    return r;
}

// Stores a note's text, replacing the text, date and user if the note already has a row.
// Generating a note again therefore doesn't fail on the key and keeps one row per note.
void ArmazenaTextoNFe(platform::db::Database& Banco, const QString& Tipo, qint64 Sequencial,
                      const QString& Texto, const QString& Usuario)
{
    const bool entrada = TipoNotaEntrada(Tipo);
    const QString tabela = entrada ? QStringLiteral("korva_mat.arquivo_texto_nfe_entrada")
                                   : QStringLiteral("korva_mat.arquivo_texto_nfe");
    const QString chave = entrada ? QStringLiteral("sequencial_nota_entrada") : QStringLiteral("sequencial_nota_saida");
    platform::db::Query q(&Banco);
    // Table and key column are put in as text because identifiers can't be bound as parameters;
    // they come only from the fixed names above. Both uses of %2 receive the key column.
    q.SQL() << QStringLiteral("INSERT INTO %1 (%2, nfe, data_criacao, usuario_criacao) "
                              "VALUES (:sequencial, :nfe, korva.agora(), :usuario) "
                              "ON CONFLICT (%2) DO UPDATE SET nfe = EXCLUDED.nfe, "
                              "data_criacao = EXCLUDED.data_criacao, usuario_criacao = EXCLUDED.usuario_criacao")
                   .arg(tabela, chave);
    q.ParamByName(QStringLiteral("sequencial"))->SetAsInteger(Sequencial);
    q.ParamByName(QStringLiteral("nfe"))->SetAsString(Texto);
    q.ParamByName(QStringLiteral("usuario"))->SetAsString(Usuario);
    q.ExecSQL();
}

// Writes the batch text as Windows-1252 bytes into an existing folder, which it doesn't create.
// Each failure throws with the file name, the folder and the cause.
void GravaArquivoLote(const QString& Pasta, const QString& Nome, const QString& Texto)
{
    auto erroSalvar = [&](const QString& causa) {
        return platform::Exception(QStringLiteral(" - Erro ao salvar o arquivo: ") + Nome + kCR
                                   + QStringLiteral("Verifique se o caminho ") + Pasta
                                   + QStringLiteral(" está acessível.") + kCR + causa);
    };
    const QFileInfo pasta(Pasta);
    // A relative path would depend on the process's current directory, so it is refused along with
    // an empty or missing folder.
    if (Pasta.isEmpty() || !pasta.isAbsolute() || !pasta.isDir())
        throw erroSalvar(QStringLiteral("A pasta não existe ou não é um caminho absoluto."));
    const QString caminho = QDir(Pasta).filePath(Nome);
    // An existing file of that name is emptied and rewritten, but a symbolic link in its place
    // makes the open fail. The umask narrows the 0666 permissions.
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        throw erroSalvar(QString::fromLocal8Bit(std::strerror(errno)));
    static const platform::dotmatrix::TextEncoder cp1252(platform::dotmatrix::CodePage::Windows1252);
    const QByteArray bytes = cp1252.Encode(Texto);
    qint64 escritos = 0;
    // write may take fewer bytes than asked: if 4096 of 5000 go out, the next turn starts at 4096
    // and sends the other 904.
    while (escritos < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + escritos, size_t(bytes.size() - escritos));
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are tried
            // again.
            if (errno == EINTR)
                continue;
            // The reason is read before close, which may change errno.
            const QString causa = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            throw erroSalvar(causa);
        }
        escritos += n;
    }
    // Some file systems report a failed write only at close, so its result counts as part of
    // saving.
    if (::close(fd) != 0)
        throw erroSalvar(QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace korva::edoc::nfetxt

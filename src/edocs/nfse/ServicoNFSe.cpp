/*
 * Carries a service invoice through its HTTP exchanges with the manager: sending a batch,
 * resolving invoices, discarding and e-mailing. Sending and resolving both end in aplicarELogar,
 * which turns one reply line into an action, hands it to the caller's callbacks and logs it. The
 * service stores no invoice state; it keeps just the client, the CNPJ and the city. Errors are
 * contained per invoice when resolving and per line when reading a batch reply, and elsewhere they
 * travel to the caller.
 */
#include "src/edocs/nfse/ServicoNFSe.h"

#include "platform/core/Exceptions.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/RetornoManager.h"

#include <QRegularExpression>

namespace korva::edoc::nfse {

namespace {

const QColor kVerde = Qt::darkGreen;

// The callbacks in AcoesNFSe are optional, and calling an empty std::function throws, hence the
// test here and before the other callbacks.
void Log(const AcoesNFSe& Acoes, const QString& Texto, const QColor& Cor = Qt::black)
{
    if (Acoes.log)
        Acoes.log(Texto, Cor);
}

}  // namespace

// The client is held by reference, so it must outlive this object; the two strings are owned
// copies.
ServicoNFSe::ServicoNFSe(const ClienteManager& Cliente, QString Cnpj, QString Cidade)
    : cliente_(Cliente), cnpj_(std::move(Cnpj)), cidade_(std::move(Cidade))
{
}

// The order matters: the line is validated before it is interpreted, and the manager's discard
// comes before the callback. If the discard raises, the invoice is not changed and no result is
// logged, so the caller's catch reports the error instead.
void ServicoNFSe::aplicarELogar(const QString& Linha, const AcoesNFSe& Acoes) const
{
    validaException(Linha, cliente_.Delimitador());
    const TRetornoManager r = interpretarRetornoNFSe(Linha, cliente_.Delimitador());
    const AcaoSituacao acao = AcaoDaSituacao(r.situacao);
    // The integration id returned in the line serves as the invoice id, which descartarNFSe uses
    // to look up the handle.
    if (acao == AcaoSituacao::DescartarEDigitar)
        descartarNFSe(qint64(r.id_documento));
    if (acao != AcaoSituacao::Nenhuma && Acoes.aplicar)
        Acoes.aplicar(acao, r);
    const LinhaLog l = exibirRetornoManager(r, QStringLiteral("NFS-e"));
    Log(Acoes, l.texto, l.cor);
}

// Takes two consults at most per invoice, the second only when the first reply says there is
// nothing. The try sits inside the loop, so an error in a request or a callback ends that invoice
// alone.
void ServicoNFSe::resolverLote(const QList<NotaNFSe>& Notas, const AcoesNFSe& Acoes) const
{
    Log(Acoes, QStringLiteral("Resolvendo..."));
    for (const NotaNFSe& n : Notas) {
        try {
            Log(Acoes, QStringLiteral("NFSe ") + n.numero);
            Log(Acoes, QStringLiteral("Consultando primeira tentativa..."));
            QString resposta = cliente_.Get(CaminhoConsultaPorIntegracao(n.id));
            validaException(resposta, cliente_.Delimitador());
            if (!nfseEncontrada(resposta)) {
                Log(Acoes, QStringLiteral("  NFSe não localizada..."));
                Log(Acoes, QStringLiteral("Consultando segunda tentativa......"));
                resposta = cliente_.Get(CaminhoConsultaPorRps(cnpj_, n.numero, n.serie));
                validaException(resposta, cliente_.Delimitador());
            }
            // Tests whichever reply came last, so this branch serves a hit from either consult.
            if (nfseEncontrada(resposta)) {
                Log(Acoes, QStringLiteral("Resolvendo NFSe..."));
                aplicarELogar(resposta.trimmed(), Acoes);
            } else {
                // Reached only after both consults answered that nothing was found; a consult that
                // raises goes to the catch and leaves the invoice's situation alone.
                if (Acoes.digitacao)
                    Acoes.digitacao(n.id);
                Log(Acoes, QStringLiteral("  NFSe não localizada, envie-a novamente..."));
            }
        } catch (const std::exception& erro) {
            Log(Acoes, TextoDoErro(erro), Qt::red);
        }
    }
}

// Works in two phases. While the batch is being built, a failure gives the invoices back to
// typing; once Post is called, nothing is given back here and the invoices stay in P until a reply
// line or a later resolve changes them.
void ServicoNFSe::enviarLoteNFSe(QList<NotaNFSe>& Notas, const AcoesNFSe& Acoes) const
{
    Log(Acoes, QStringLiteral("Montando lote de envio NFSe..."));
    QStringList lote = CabecalhoLoteNFSe(cidade_);
    QList<qint64> tomadas;  // put in P by this send
    try {
        // The reference is not const because gerarRps may refresh the number, which the log line
        // and the key dialog then show.
        for (NotaNFSe& n : Notas) {
            if (Acoes.emProcessamento)
                Acoes.emProcessamento(n.id);
            // Recorded after emProcessamento succeeds and before gerarRps runs. With invoices 7, 8
            // and 9 and a failure building the text of 8, devolver gets 7 and 8, and 9 was never
            // touched.
            tomadas << n.id;
            if (Acoes.gerarRps)
                lote << Acoes.gerarRps(n);
            Log(Acoes, QStringLiteral("NFSe ") + n.numero + QStringLiteral(" adicionada ao lote."));
        }
    } catch (...) {
        // The batch is never posted: the invoices already in it are typed again.
        if (Acoes.devolver)
            for (const qint64 id : tomadas)
                Acoes.devolver(id);
        // Rethrows the original error, which is why devolver must not raise: its exception would
        // replace this one and leave the remaining invoices in P.
        throw;
    }
    Log(Acoes, QStringLiteral("Enviando Lote...aguardando retorno..."));
    // The whole batch travels as one form field, its lines joined by CRLF and then URL-encoded so
    // that line breaks and equals signs in the text stay inside the field.
    const QString resposta =
        cliente_.Post(QLatin1String(kCaminhoEnvio),
                      {QStringLiteral("arquivo=") + CodificaUrl(lote.join(QStringLiteral("\r\n")))},
                      ClienteManager::kTempoLimiteLongoMs);
    // The last invoice's number goes to the key dialog; the test avoids calling last() on an empty
    // list.
    processarRetornoEnvio(resposta, Notas.isEmpty() ? QString() : Notas.last().numero, Acoes);
}

void ServicoNFSe::processarRetornoEnvio(const QString& Resposta, const QString& NumeroAtual,
                                        const AcoesNFSe& Acoes) const
{
    const QString& d = cliente_.Delimitador();
    // The line is taken by value because both branches below replace it with the reply of a
    // consult. Blank lines, such as the one after a final line break, are skipped.
    for (QString linha : Resposta.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (linha.trimmed().isEmpty())
            continue;
        try {
            // An RPS the manager already has is looked up by the number and series quoted in the
            // line, bypassing the handle checks of the other branch.
            if (LinhaRpsExistente(linha)) {
                const RpsDaLinha rps = RpsDaLinhaExistente(linha);
                linha = cliente_.Get(CaminhoConsultaPorRps(cnpj_, rps.numero, rps.serie));
            } else {
                // The handle is the first field: with ";" as delimiter, "123;45;ok" gives 123.
                // Without a delimiter the whole line is taken.
                const QString handle = d.isEmpty() ? linha : linha.section(d, 0, 0);
                // A line without a handle is reported; the lines after it still count.
                if (handle.trimmed().isEmpty())
                    throw platform::Exception(QStringLiteral("Retorno do Manager sem handle: ") + linha);
                validaException(linha, d);
                // Only the one-city layout waits for the key the municipality did not return.
                if (CidadeLayoutProprio(cidade_)) {
                    // The callback has to return before the resolve is posted, and the consult by
                    // handle follows both, so it reads the situation after the resolve.
                    if (Acoes.pedirChave)
                        Acoes.pedirChave(NumeroAtual);
                    cliente_.Post(QLatin1String(kCaminhoResolve),
                                  {QStringLiteral("NomeCidade=") + CodificaUrl(CidadeResolveNFSe(cidade_)),
                                   QStringLiteral("Handle=") + CodificaUrl(handle)});
                }
                linha = cliente_.Get(CaminhoConsultaPorHandle(handle));
            }
            aplicarELogar(linha.trimmed(), Acoes);
        } catch (const std::exception& erro) {
            Log(Acoes, TextoDoErro(erro), Qt::red);
        }
    }
}

// Raises when the manager knows no such invoice, so callers need not test for a missing handle.
QString ServicoNFSe::consultarHandleNFSe(qint64 Id) const
{
    return HandleDaResposta(cliente_.Get(CaminhoConsultaHandle(cnpj_, Id)), cnpj_, Id);
}

void ServicoNFSe::descartarNFSe(qint64 Id) const
{
    // Wraps the handle lookup as well as the post, so either failure reaches the caller under the
    // same heading.
    try {
        const QString handle = consultarHandleNFSe(Id);
        const QString resposta = cliente_.Post(QLatin1String(kCaminhoDescarte),
                                               {QStringLiteral("NomeCidade=") + CodificaUrl(CidadeDescarteNFSe(cidade_)),
                                                QStringLiteral("handle=") + CodificaUrl(handle)});
        validaException(resposta, cliente_.Delimitador());
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + TextoDoErro(erro));
    }
}

void ServicoNFSe::enviarEmailNFSe(qint64 IdNota, const QString& Destinatario, const QString& Numero,
                                  const QStringList& Emails, const AcoesNFSe& Acoes) const
{
    Log(Acoes, QStringLiteral("Configurando envio de email..."));
    Log(Acoes, QStringLiteral("Carregando parâmetros..."));
    if (Emails.isEmpty()) {
        Log(Acoes,
            QStringLiteral("Não existe email cadastrado para destinatário: ") + Destinatario
                + QStringLiteral(", nota :") + Numero,
            Qt::red);
        return;
    }
    // There is no catch here: a failure at one address goes to the caller, and the addresses after
    // it get no request.
    for (const QString& email : Emails) {
        const QStringList form =
            FormularioEmailNFSe(email, consultarHandleNFSe(IdNota), cnpj_, cidade_, Numero);
        Log(Acoes, QStringLiteral("Enviando email..."));
        const QString resposta = cliente_.Post(QLatin1String(kCaminhoEmail), form);
        Log(Acoes, QStringLiteral("Recuperando retorno..."));
        validaException(resposta, cliente_.Delimitador());
        Log(Acoes, LogRetornoEmailNFSe(resposta.trimmed(), Numero, Destinatario), kVerde);
    }
}

}  // namespace korva::edoc::nfse

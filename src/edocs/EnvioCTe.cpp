/*
 * Sends CT-e to the tax authority through the e-document manager, reads the outcome and brings the
 * stored situation into line with it. verificaSelecaoCTe checks the selection beforehand.
 * enviarLoteCTe takes each CT-e to processing in Prepara, posts it in a batch or singly and
 * consults the result; resolverCTePorChave settles one left in processing. Both hand the
 * interpreted reply to aplicarSituacaoCTe, which stores the XML and then the situation through
 * situacoes_. A CT-e that was not posted goes back to typing, while one whose reply is missing or
 * unclear stays in "P", since the manager may already hold it.
 */
#include "src/edocs/EnvioCTe.h"
#include "src/edocs/RegrasCTe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <exception>

namespace korva::edoc {

namespace {

const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

// The filter's value is appended by the caller, so "Filtro=lote=" has to stay at the end, as does
// "Filtro=chave=" in the query below.
const QString kConsultaLote = QStringLiteral(
    "/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,"
    "dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=");
const QString kConsultaChave = QStringLiteral(
    "/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,"
    "dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=");

void Aviso(const QString& Texto)
{
    platform::ui::MessageDlg(Texto, platform::ui::mtWarning, {platform::ui::mbOK});
}

QString Campo(platform::db::Query& q, const char* Nome)
{
    return q.FieldByName(QString::fromLatin1(Nome))->AsString();
}

}  // namespace

// Cancelled is green, and so is "P" under FS-DA, which is why that pair is tested before the
// general "P" rule that gives red. These two show just the description; the other lines put the
// return code before it.
LinhaLog exibirRetornoCTe(const TRetornoManager& Retorno)
{
    const QString& n = Retorno.numero_documento;
    const QString& s = Retorno.situacao;
    if (s == u"C" || (s == u"P" && Retorno.descricaoFormaEmissao == u"FS-DA"))
        return {QStringLiteral("CTe: ") + n + QStringLiteral(" : Resultado: ") + Retorno.descricaoRetorno, kVerde};
    const QString texto = QStringLiteral("CTe: ") + n + QStringLiteral(" : Resultado: ")
                          + Retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + Retorno.descricaoRetorno;
    if (s == u"P" || s == u"D" || s == u"G")
        return {texto, kVermelho};
    return {texto, s == u"A" ? kVerde : kPreto};
}

// Drops the 9-character lead and whatever follows the closing tag: nine characters, then
// "<cteProc>x</cteProc>zz", give "<cteProc>x</cteProc>". Without the closing tag the first 9
// characters after the lead come back, and a text of 9 characters or fewer gives an empty one.
QString extrairXmlProcessado(const QString& Texto, bool CTe)
{
    const QString s = Texto.mid(9);
    const QString tag = CTe ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>");
    const qsizetype i = s.indexOf(tag);
    return i < 0 ? s.left(9) : s.left(i + tag.size());
}

QString extrairXmlEventoCTe(const QString& Texto)
{
    // One rule for the send and the window (RegrasCTe).
    return ExtraiXmlEventoCTe(Texto);
}

// The log may be empty; the answer is the same, only the message is left out.
bool verificarSefazParalisado(const QString& Resposta,
                              const std::function<void(const QString&, const QColor&)>& Log)
{
    // One rule for the window and the send (RegrasCTe).
    const ParalisacaoSefaz p = VerificaSefazParalisado(Resposta);
    if (Log && p.paralisado)
        Log(p.mensagem, kVermelho);
    return p.paralisado;
}

// situacoes_ is built from ambiente_.banco, so ambiente_ must be declared before it in the class,
// and banco must point to a database by then.
EnvioCTe::EnvioCTe(AmbienteCTe Ambiente) : ambiente_(std::move(Ambiente)), situacoes_(*ambiente_.banco) {}

void EnvioCTe::Log(const QString& Texto, const QColor& Cor) const
{
    if (ambiente_.log)
        ambiente_.log(Texto, Cor);
}

// A failed check does not end the method: each one shows its own warning and turns the result
// false, so the clerk sees all the problems in one go.
bool EnvioCTe::verificaSelecaoCTe(const QString& Operacao, platform::db::Query& Lista, bool ViagemDoRomaneio)
{
    bool resultado = true;
    if (Lista.IsEmpty()) {
        Aviso(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "));
        resultado = false;
    }
    platform::db::Query fora(ambiente_.banco);
    // Selects the CT-e that may not take part, so an empty result is the good one. The ids come
    // from korva.clausula_in under key 1, not from Lista, so that table must be filled for the
    // same selection beforehand. An open CT-e is refused for both operations. The coalesce makes a
    // null situation count as wrong; a bare null <> 'D' would be null and let the row slip
    // through.
    fora.SQL() << QStringLiteral(
        "SELECT c.id_cte FROM korva_fis.cte c "
        "WHERE c.id_cte IN (SELECT k.numero FROM korva.clausula_in k WHERE k.chave = 1) "
        "AND ((:operacao = 'E' AND coalesce(c.situacao, ' ') <> 'D') "
        "OR (:operacao = 'R' AND coalesce(c.situacao, ' ') <> 'P') OR coalesce(c.fechado, 0) = 0)");
    fora.ParamByName(QStringLiteral("operacao"))->SetAsString(Operacao);
    fora.Open();
    if (!fora.IsEmpty()) {
        Aviso(Operacao == u"E" ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\r"
                                                "Utilize o botão resolver caso tenha CTe em Processamento.")
                               : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\r"
                                                "Utilize o botão enviar caso tenha CTe em Digitação."));
        resultado = false;
    }
    if (ViagemDoRomaneio) {
        QStringList pendentes;
        // One query serves the whole list: it is closed, given the next id and opened again.
        // Because of LIMIT 1, the invoice of the CT-e's first trip order decides.
        platform::db::Query nota(ambiente_.banco);
        nota.SQL() << QStringLiteral(
            "SELECT n.numero_documento, n.situacao FROM korva_fis.cte_viagem v "
            "JOIN korva_fis.cte_viagem_pedido p ON p.id_cte_viagem = v.id_cte_viagem "
            "JOIN korva_mat.nota_saida s ON s.sequencial_nota_saida = p.sequencial_nota_saida "
            "JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal "
            "WHERE v.id_cte = :id_cte ORDER BY p.id_cte_viagem_pedido LIMIT 1");
        for (Lista.First(); !Lista.Eof(); Lista.Next()) {
            nota.Close();
            nota.ParamByName(QStringLiteral("id_cte"))->SetValue(Lista.FieldByName(QStringLiteral("id_cte"))->Value());
            nota.Open();
            // No invoice found counts as not authorised.
            if (nota.IsEmpty() || Campo(nota, "situacao") != u"A")
                pendentes << QStringLiteral("CTe ") + Campo(Lista, "numero_documento") + QStringLiteral(" - NFe ")
                                 + (nota.IsEmpty() ? QString() : Campo(nota, "numero_documento"));
        }
        // Puts the cursor back on the first row, since the walk left it past the end.
        Lista.First();
        // The invoices are looked up for both operations, but hold back only a send.
        if (Operacao == u"E" && !pendentes.isEmpty()) {
            Aviso(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r")
                  + pendentes.join(QLatin1Char(',')));
            resultado = false;
        }
    }
    if (Operacao == u"E" && ambiente_.formaEmissao().codigo == 5
        && ambiente_.motivoContingencia().trimmed().isEmpty()) {
        Aviso(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        resultado = false;
    }
    return resultado;
}

// Sets the form of emission on the CT-e again after its reply could not be applied. It runs inside
// a catch, so its own failure is swallowed to let the first error reach the log.
void EnvioCTe::FormaNovamente(TCTe& CTe)
{
    try {
        situacoes_.setarFormaEmissaoCTe(CTe, ambiente_.formaEmissao(), ambiente_.motivoContingencia());
    } catch (const std::exception&) {
        // The error being logged is the one that matters.
    }
}

// False means the pre-check refused the CT-e and nothing changed. True means it is in processing
// and its text is the last entry of Linhas. An exception means it is not part of this send, and
// Linhas is untouched.
bool EnvioCTe::Prepara(TCTe& CTe, const QString& Identificacao, const QString& Numero, FonteTX2CTe& Fonte,
                       QStringList& Linhas)
{
    if (!ambiente_.validarTagsCTe(Identificacao, CTe.id_cte))
        return false;
    // Taken for this send first (typing to processing under the row's lock),
    // so a CT-e another clerk sent meanwhile is neither changed nor posted again.
    situacoes_.iniciarEnvioCTe(CTe.id_cte, Numero);
    // Taking the CT-e stands outside this try on purpose: if iniciarEnvioCTe raises, this send did
    // not take it, and returning it to typing could undo another clerk's send.
    try {
        situacoes_.setarFormaEmissaoCTe(CTe, ambiente_.formaEmissao(), ambiente_.motivoContingencia());
        Fonte.gerarCTe(CTe);
    } catch (...) {
        // Never posted (a key not made, a tag query that failed): typed again.
        situacoes_.devolverEnvioCTe(CTe.id_cte);
        throw;
    }
    Linhas << CTe.CTe;
    return true;
}

// The lines travel as one form field, encoded after joining so that the line breaks and any "&" in
// the document survive. An "EXCEPTION" reply is raised; otherwise the callers ignore the text and
// consult the result apart.
QString EnvioCTe::Posta(const QStringList& Linhas)
{
    const QString r = ambiente_.cliente->Post(
        QStringLiteral("/ManagerAPIWeb/cte/envia"),
        {QStringLiteral("arquivo=") + CodificaUrl(Linhas.join(QStringLiteral("\r\n")))},
        ClienteManager::kTempoLimiteLongoMs);
    validaException(r, ambiente_.cliente->Delimitador());
    return r;
}

// Version "4.00" sends each CT-e alone, in the order of Ordem; any other version sends one batch
// in the list's order and does not use Ordem. The return is the last reply interpreted, or an
// empty one when none was. Errors outside the per-document handlers end the send and are raised
// with the user's text.
TRetornoManager EnvioCTe::enviarLoteCTe(platform::db::Query& Lista, FonteTX2CTe& Fonte, const QString& Versao,
                                        const QStringList& Ordem)
{
    TRetornoManager ultimo;
    try {
        // Tested before any CT-e is taken, so that a refusal here leaves every situation as it
        // was.
        if (ambiente_.numeracaoAutomatica().trimmed() == u"1")
            throw platform::Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento CT-e está com "
                                                     "numeração\r      automática ativa no ManagerEdoc."));
        const TFormaEmissao forma = ambiente_.formaEmissao();
        if (Versao.trimmed() != u"4.00") {
            Log(QStringLiteral("Montando lote de envio CTe..."), kPreto);
            QStringList lote;
            // gerarLoteCTe writes the batch's opening lines into lote and returns its number,
            // which the consult further down filters by. The format line and the documents must
            // follow those lines.
            const double numeroLote = Fonte.gerarLoteCTe(lote);
            lote << QStringLiteral("Formato=tx2");
            int adicionados = 0;
            QHash<QString, QString> enviados;  // key → number
            QList<int> tomados;                // taken to P for this batch
            try {
                for (Lista.First(); !Lista.Eof(); Lista.Next()) {
                    TCTe cte;
                    cte.id_cte = Lista.FieldByName(QStringLiteral("id_cte"))->AsInteger();
                    cte.chave_acesso = Campo(Lista, "chave_acesso");
                    const QString numero = Campo(Lista, "numero_documento");
                    if (!Prepara(cte, numero, numero, Fonte, lote))
                        continue;
                    ++adicionados;
                    tomados << cte.id_cte;
                    // The key is read after Prepara, which hands cte by reference to the steps
                    // that form it, so the key kept is the one left by those steps.
                    enviados.insert(cte.chave_acesso, numero);
                    Log(QStringLiteral("CTe ") + numero + QStringLiteral(" adicionado ao lote."), kPreto);
                }
            } catch (...) {
                // The batch is never posted: the ones already in it are typed again.
                for (const int id : tomados)
                    situacoes_.devolverEnvioCTe(id);
                throw;
            }
            // A batch the pre-check emptied is not posted: it would carry no CT-e.
            if (adicionados == 0)
                return ultimo;
            Log(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), kPreto);
            // From here on a failure no longer returns the batch to typing. After a timeout, for
            // example, the manager may already have it, so the CT-e stay in processing to be
            // resolved.
            Posta(lote);
            // The number is a double, and QString::number would write 1234567 as "1.23457e+06";
            // the cast to qint64 keeps its digits.
            const QString consulta = ambiente_.cliente->Get(kConsultaLote + QString::number(qint64(numeroLote)),
                                                            ClienteManager::kTempoLimiteLongoMs);
            // Reopening reads the rows again after Prepara's changes, so that Locate searches the
            // keys as they are stored now.
            Lista.Close();
            Lista.Open();
            QSet<QString> respondidos;
            for (const QString& linha :
                 consulta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
                const QString chave = ChaveDaLinha(linha);
                // A line with no key, in an unknown form or for a CT-e outside the list is passed
                // over. If it belonged to one that was sent, that CT-e is reported as unanswered
                // below.
                if (chave.isEmpty() || !LinhaReconhecida(linha, ambiente_.cliente->Delimitador())
                    || !Lista.Locate(QStringLiteral("chave_acesso"), chave))
                    continue;
                // Noted before the reply is applied, so a CT-e whose reply fails to apply is
                // logged with that error and not a second time as unanswered.
                respondidos.insert(chave);
                TCTe cte;
                cte.id_cte = Lista.FieldByName(QStringLiteral("id_cte"))->AsInteger();
                cte.chave_acesso = chave;
                // The try covers one line, so a failure in one CT-e does not keep the others from
                // being applied.
                try {
                    ultimo = trataRetornoManager(cte.id_cte, chave, false, forma.descricao, linha);
                    // With Descartar false a "D" reply changes no situation here; the CT-e waits
                    // in processing until it is resolved.
                    aplicarSituacaoCTe(ultimo, false);
                    const LinhaLog l = exibirRetornoCTe(ultimo);
                    Log(l.texto, l.cor);
                } catch (const std::exception& erro) {
                    FormaNovamente(cte);
                    Log(TextoDoErro(erro), kVermelho);
                }
            }
            // The ones the reply left unsaid stay in processing, and the clerk is told.
            for (auto i = enviados.cbegin(); i != enviados.cend(); ++i)
                if (!respondidos.contains(i.key()))
                    Log(RespostaNaoReconhecida(QStringLiteral("CTe"), i.value()), kVermelho);
            return ultimo;
        }
        // An empty Ordem means the list's own order. The numbers are collected beforehand because
        // the search below moves the list's cursor.
        QStringList ordem = Ordem;
        if (ordem.isEmpty())
            for (Lista.First(); !Lista.Eof(); Lista.Next())
                ordem << Campo(Lista, "numero_documento");
        for (const QString& numero : ordem) {
            bool achou = false;
            // The loop has no step of its own: Next runs only on a mismatch, so the cursor stays
            // on the row found, from which the id and key are then read. A number no longer in the
            // list is skipped.
            for (Lista.First(); !Lista.Eof() && !achou; ) {
                achou = Campo(Lista, "numero_documento") == numero;
                if (!achou)
                    Lista.Next();
            }
            if (!achou)
                continue;
            QStringList linhas{QStringLiteral("Formato=tx2")};
            TCTe cte;
            cte.id_cte = Lista.FieldByName(QStringLiteral("id_cte"))->AsInteger();
            cte.chave_acesso = Campo(Lista, "chave_acesso");
            // A CT-e the pre-check refused is not posted (a lone "Formato=tx2"
            // would be a request without a document).
            if (!Prepara(cte, cte.chave_acesso, numero, Fonte, linhas))
                continue;
            Log(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."), kPreto);
            Log(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"), kPreto);
            Posta(linhas);
            // The outcome comes from a consult by key, not from the reply to the post. An error in
            // either request ends the whole send: this CT-e stays in processing, and those after
            // it are not taken.
            const TRetornoManager r = consultarCTePorChave(cte.chave_acesso, cte.id_cte);
            // Kept before the checks, so the caller gets the last reply even when it is not
            // applied.
            ultimo = r;
            if (r.chaveAcesso != cte.chave_acesso) {
                // Not a consult line of this CT-e: it stays in P, and the clerk is told.
                Log(RespostaNaoReconhecida(QStringLiteral("CTe"), numero), kVermelho);
                continue;
            }
            if (r.situacao != u"A")
                continue;  // stays in P until resolved
            try {
                aplicarSituacaoCTe(r, false);
                const LinhaLog l = exibirRetornoCTe(r);
                Log(l.texto, l.cor);
                Log(QString(), kPreto);
            } catch (const std::exception& erro) {
                FormaNovamente(cte);
                Log(TextoDoErro(erro), kVermelho);
            }
        }
        return ultimo;
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        throw platform::Exception(TextoDoErro(erro));
    }
}

// Raises none of the standard exceptions: they end in the log, and the caller gets whatever was
// interpreted up to then, an empty result if the first consult failed.
TRetornoManager EnvioCTe::resolverCTePorChave(double IdCte, const QString& Chave)
{
    TRetornoManager r;
    try {
        Log(QStringLiteral("Consultando CTe ..."), kPreto);
        r = consultarCTePorChave(Chave, IdCte);
        // These situations, the empty one included, still need the resolve request. Any other,
        // such as "A" or "C", is already settled at the manager and is applied straight from the
        // consult.
        static const QStringList pendentes{QStringLiteral("P"), QString(), QStringLiteral("REGISTRADA"),
                                           QStringLiteral("ENVIADA"), QStringLiteral("REJEITADA")};
        if (!pendentes.contains(r.situacao)) {
            if (r.descricaoRetorno.isEmpty())
                r.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
        } else {
            Log(QStringLiteral("Setando parâmetros ..."), kPreto);
            Log(QStringLiteral("Resolvendo CTe..."), kPreto);
            QString resposta;
            try {
                resposta = ambiente_.cliente->Post(QStringLiteral("/ManagerAPIWeb/cte/resolve"),
                                                   {QStringLiteral("chaveNota=") + CodificaUrl(Chave)},
                                                   ClienteManager::kTempoLimiteLongoMs);
                // Tested before validaException, so a stopped service gets its own message in the
                // log even when the reply also holds "EXCEPTION".
                if (verificarSefazParalisado(resposta, ambiente_.log))
                    platform::Abort();
                validaException(resposta, ambiente_.cliente->Delimitador());
            } catch (const std::exception& erro) {
                // An error that names this class skips the discard; after any other the document
                // is first discarded at the manager.
                const bool semHandle =
                    TextoDoErro(erro).contains(QLatin1String("EspdManCTeHandleNotFoundException"));
                try {
                    if (!semHandle)
                        descartarCTe(Chave);
                } catch (...) {
                    // The CT-e returns to typing even when the discard fails. The throw here
                    // raises the discard's error, while the one further down raises the error of
                    // the resolve itself.
                    situacoes_.setarSituacaoCTeDigitacao(IdCte);
                    throw;
                }
                situacoes_.setarSituacaoCTeDigitacao(IdCte);
                throw;
            }
            // Asks by key again, because the consult made at the start shows the state from before
            // the resolve.
            r = trataRetornoManager(IdCte, Chave, true, QString(), resposta);
        }
        Log(QStringLiteral("Processando retorno..."), kPreto);
        // With Descartar true a "D" reply is also discarded at the manager and the CT-e goes back
        // to typing, unlike during a send.
        aplicarSituacaoCTe(r, true);
        const LinhaLog l = exibirRetornoCTe(r);
        Log(l.texto, l.cor);
    } catch (const std::exception& erro) {
        Log(TextoDoErro(erro), kVermelho);
    }
    return r;
}

// Cutting the XML here lets gravarXmlCTe store it as it comes, whether the reply was from the
// batch or the key consult.
TRetornoManager EnvioCTe::InterpretaRetornoCTe(const QString& Resposta, double Id)
{
    TRetornoManager r = InterpretarRetornoManager(Resposta, Id, ambiente_.cliente->Delimitador(), PaginaRetorno::Outra,
                                                  ambiente_.descricaoSituacao);
    // The reply's XML field carries the processed CT-e after a 9-character lead.
    if (!r.xmlDestinatario.isEmpty())
        r.xmlDestinatario = extrairXmlProcessado(r.xmlDestinatario, true);
    return r;
}

TRetornoManager EnvioCTe::consultarCTePorChave(const QString& Chave, double Id)
{
    return InterpretaRetornoCTe(ambiente_.cliente->Get(kConsultaChave + Chave, ClienteManager::kTempoLimiteLongoMs), Id);
}

TRetornoManager EnvioCTe::trataRetornoManager(double Id, const QString& Chave, bool ConsultaPorChave,
                                              const QString& Modo, const QString& Resposta)
{
    const TRetornoManager interpretado =
        ConsultaPorChave ? consultarCTePorChave(Chave, Id) : InterpretaRetornoCTe(Resposta, Id);
    // The namespace is spelled out because this method hides the free function of the same name.
    return korva::edoc::trataRetornoManager(Id, interpretado, Modo, Resposta);
}

void EnvioCTe::aplicarSituacaoCTe(const TRetornoManager& R, bool Descartar)
{
    // The XML is stored before the situation: if storing it raises, the situation is left as it
    // was, and no CT-e becomes authorised ahead of its XML. A situation without a branch below
    // stores just the XML.
    gravarXmlCTe(R);
    const QString& s = R.situacao;
    if (s == u"A")
        situacoes_.setarSituacaoCTeAutorizada(R);
    else if (s == u"G")
        situacoes_.setarSituacaoCTeDenegado(R.id_documento);
    else if (s == u"C")
        setarSituacaoCTeCancelado(R.id_documento, R.chaveAcesso, QStringLiteral("R"));
    else if (s == u"P")
        situacoes_.setarSituacaoCTeProcessamento(R.id_documento);
    else if (s == u"D" && Descartar) {
        // The manager's copy is discarded first. If that raises, the CT-e is not opened for typing
        // while the manager still holds the document.
        descartarCTe(R.chaveAcesso);
        situacoes_.setarSituacaoCTeDigitacao(R.id_documento);
    }
}

void EnvioCTe::gravarXmlCTe(const TRetornoManager& R)
{
    QString xml = R.xmlDestinatario;
    // The consult by key does not ask for the XML field, so an empty one is fetched here by its
    // own request.
    if (xml.isEmpty()) {
        try {
            xml = ambiente_.cliente->Get(QStringLiteral("/ManagerAPIWeb/cte/xml?ChaveNota=") + R.chaveAcesso,
                                         ClienteManager::kTempoLimiteLongoMs);
        } catch (const std::exception&) {
            xml.clear();  // a manager that cannot answer leaves the row as it was
        }
    }
    // The error text must not be stored as the document. Two blanks are not empty, so the write
    // below still runs with them, whereas an empty text skips it and leaves the stored XML alone.
    if (xml.toUpper().contains(QLatin1String("EXCEPTION")))
        xml = QStringLiteral("  ");
    if (!xml.isEmpty())
        situacoes_.gravarArquivoCTe(R.id_documento, xml);
}

void EnvioCTe::descartarCTe(const QString& Chave)
{
    try {
        const QString r = ambiente_.cliente->Post(QStringLiteral("/ManagerAPIWeb/cte/descarta"),
                                                  {QStringLiteral("chaveNota=") + CodificaUrl(Chave)},
                                                  ClienteManager::kTempoLimiteLongoMs);
        validaException(r, ambiente_.cliente->Delimitador());
    } catch (const std::exception& erro) {
        const QString texto = TextoDoErro(erro);
        // The text is cut before its last letter so that it matches both "encontrado" and
        // "encontrada". A document the manager does not have counts as discarded, so repeating a
        // discard raises nothing.
        if (texto.contains(QStringLiteral("não foi encontrad")))
            return;
        throw platform::Exception(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + texto);
    }
}

// Any failure gives an empty text, so a cancellation is still recorded when its XML cannot be
// fetched.
QString EnvioCTe::consultarXmlCancelamentoCTe(const QString& Chave)
{
    try {
        const QString r = ambiente_.cliente->Get(
            QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=")
                + Chave,
            ClienteManager::kTempoLimiteLongoMs);
        validaException(r, ambiente_.cliente->Delimitador());
        return extrairXmlEventoCTe(r);
    } catch (const std::exception&) {
        return {};
    }
}

void EnvioCTe::setarSituacaoCTeCancelado(double IdCte, const QString& Chave, const QString& Tipo)
{
    TRetornoManager r;
    try {
        // Consulted again to get the cancellation date. If this fails nothing is recorded, unlike
        // a failed XML fetch below, which just leaves that text empty.
        r = consultarCTePorChave(Chave, IdCte);
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao setar a CTe Cancelado\r") + TextoDoErro(erro));
    }
    situacoes_.gravarCancelamentoCTe(IdCte, consultarXmlCancelamentoCTe(Chave), r.dataCancelamento, Tipo);
}

}  // namespace korva::edoc

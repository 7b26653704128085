// Sending one point-of-sale coupon to the manager, as an NFC-e or as an
// NF-e, reading the consult that follows and applying its situation.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/RetornoManager.h"
#include "src/edocs/nfce/FitaCupom.h"
#include "src/edocs/nfce/RetornoCupom.h"

#include <QRegularExpression>
#include <QTextEdit>

using namespace korva::edoc;

namespace {

const QString kTraco = QStringLiteral("----------------------------------------");
// The order matters to EnvioCupom: nprotenvio is field 0 and chave is field 1, and Passos takes
// the key from the reply by that position. A field put before chave would make it read the wrong
// value.
const QString kCamposConsulta = QStringLiteral(
    "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario");

// Opened by EnviarNFCe into Q_NFCe. The send reads from that same row afterwards: SITUACAO for the
// check, CHAVE_ACESSO for the consult and NUMERO_CUPOM for the message about an unrecognised
// reply.
const QString kSQLCupom = QStringLiteral(R"SQL(SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE,
       SITUACAO_CUPOM_IGNORADO
  FROM KORVA_PDV.CUPOM
 WHERE ID_CUPOM = :P_ID_CUPOM)SQL");

// What differs between the coupon sent as an NFC-e and as an NF-e.
struct RotaEnvio {
    // Besides the texts below, this flag picks the TTipoEnvioNFCe used for lot number, text and
    // printing, and turns the NFC-e-only steps off.
    bool nfe;
    QString tipo;       // "NFCE" / "NFE" for the numbering check
    QString documento;  // "NFC-e" / "NF-e" in the refusal
    QString sigla;      // "NFCe" / "NFe" in the lines
    QString caminho;    // "nfce" / "nfe"
    QString visao;      // "TspdNFCe" / "TspdNFe"
};

// EnvioCupom keeps a reference to its route, so both routes live at namespace scope and outlast
// each send.
const RotaEnvio kRotaNFCe{false, QStringLiteral("NFCE"), QStringLiteral("NFC-e"), QStringLiteral("NFCe"),
                          QStringLiteral("nfce"), QStringLiteral("TspdNFCe")};
const RotaEnvio kRotaNFe{true, QStringLiteral("NFE"), QStringLiteral("NF-e"), QStringLiteral("NFe"),
                         QStringLiteral("nfe"), QStringLiteral("TspdNFe")};

// Another session took the coupon from D first: nothing of this send goes out.
class CupomJaEnviado : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace

// Only operation "E" is checked; another code passes at once. The coupon must be in "D", and an
// emission form other than 1 also needs a contingency reason. Each refusal shows its own message
// before returning false.
bool TF_eDoc::validarSituacaoCupom(platform::db::Query& Cupom, const QString& Operacao, const TFormaEmissao& Forma)
{
    if (Operacao != u"E")
        return true;
    // A coupon that was not found yields an empty situation, which is not "D", so it is refused
    // with the same message as one already sent.
    const QString situacao = Cupom.IsEmpty() ? QString() : Cupom.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    if (situacao != u"D") {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o "
                                                "botão resolver caso tenha NFCe em Processamento."),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return false;
    }
    // The reason is trimmed first, so one made only of blanks counts as missing.
    if (Forma.codigo != 1 && Forma.MotivoContingencia.trimmed().isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return false;
    }
    return true;
}

// Moves the issue date to the current time, but only inside the month it already has and only
// while there is no authorization date. A coupon issued on the 3rd and sent on the 5th of the same
// month gets the new date; one issued on the 30th and sent on the 2nd of the next month keeps its
// own.
void TF_eDoc::atualizarDataEmissaoCupom(double idCupom)
{
    platform::db::Database& banco = BancoCupom();
    platform::db::Transaction t(banco);
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_PDV.CUPOM SET DATA_EMISSAO = korva.agora()
 WHERE ID_CUPOM = :ID_CUPOM
   AND date_trunc('month', DATA_EMISSAO) = date_trunc('month', korva.agora())
   AND DATA_AUTORIZACAO IS NULL)SQL"));
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(idCupom));
    q.ExecSQL();
    t.Commit();
}

// Keeps both sides of the answer on the coupon: the document's XML after limparRetornoXML and the
// consult reply exactly as it came. It commits by itself, and a failure is rethrown with a prefix
// that Envia then writes to the tape.
void TF_eDoc::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom)
{
    try {
        platform::db::Database& banco = BancoCupom();
        platform::db::Transaction t(banco);
        platform::db::Query q(&banco);
        q.SQL().SetText(QStringLiteral(
            "UPDATE KORVA_PDV.CUPOM SET XML_SEFAZ = :XML_SEFAZ, RETORNO_SEFAZ = :RETORNO_SEFAZ WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("XML_SEFAZ"))->SetAsString(cupom::limparRetornoXML(XMLEnvio_RetornadoSEFAZ));
        q.ParamByName(QStringLiteral("RETORNO_SEFAZ"))->SetAsString(RetornoSEFAZ);
        q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(id_cupom));
        q.ExecSQL();
        t.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ")
                                  + TextoDoErro(erro));
    }
}

// Turns the consult reply into a record in two steps: interpretarConsultaNFCe reads it, then
// AplicaContingencia works on it with the emission form and send type. An error in either step
// leaves as one exception with the coupon warning in front.
TRetornoManager TF_eDoc::tratarRetornoEnvioNFCe(const QString& ChaveAcesso, const QString& Retorno,
                                                const QString& DescricaoFormaEmissao, TTipoEnvioNFCe TipoEnvio,
                                                double idCupom)
{
    Q_UNUSED(ChaveAcesso);
    try {
        TRetornoManager r = interpretarConsultaNFCe(Retorno, idCupom);
        // Set before AplicaContingencia, so the record already carries the coupon's id there and
        // in the steps Passos runs on it afterwards.
        r.id_documento = idCupom;
        cupom::AplicaContingencia(r, Retorno, DescricaoFormaEmissao, TipoEnvio);
        return r;
    } catch (const std::exception& erro) {
        throw platform::Exception(
            QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") + TextoDoErro(erro));
    }
}

namespace {

// One send of a coupon; the steps and their lines as the route says.
class EnvioCupom {
public:
    // Holds references to the window, route, form and text source, so they must outlive the
    // object. The callers below build it as a temporary and run Envia in the same statement.
    EnvioCupom(TF_eDoc& janela, const RotaEnvio& rota, QTextEdit* fita, const TFormaEmissao& forma,
               TTipoEnvioNFCe tipo, double id, FonteTX2NFCe& fonte)
        : j_(janela), rota_(rota), fita_(fita), forma_(forma), tipo_(tipo), id_(id), fonte_(fonte)
    {
    }

    // False when the send ended in its error path (the failure is in the
    // record's descricaoRetorno).
    bool Envia(TRetornoManager& Retorno)
    {
        bool falhou = false;
        try {
            Passos(Retorno);
        } catch (const std::exception& erro) {
            falhou = true;
            // Only the text of the error goes on from here, so the type is noted on the window:
            // EnviarNFCe reads this flag and returns false without looking at the coupon again.
            if (dynamic_cast<const CupomJaEnviado*>(&erro))
                j_.envioCupomRecusado = true;
            const QString texto = TextoDoErro(erro);
            fita::Vermelho(fita_);
            Log(QStringLiteral("   ") + texto);
            // Assigned on each NFC-e failure, so an ordinary error sets it back to false. The text
            // is upper-cased first to match whatever the case of the exception's name.
            if (!rota_.nfe)
                j_.exceptionStandBy = texto.toUpper().contains(QLatin1String("ESPDMANNFCESTANDBYEXCEPTION"));
            Retorno.descricaoRetorno = texto;
        }
        fita::Preto(fita_);
        Log(QStringLiteral(" "));
        Log(QStringLiteral("Término do Envio da ") + rota_.sigla + QStringLiteral(" a SEFAZ"));
        Log(kTraco);
        // A clean NF-e run hands back an empty description; the text was already written to the
        // tape inside Passos. After a failure the error text stays.
        if (rota_.nfe && !falhou)
            Retorno.descricaoRetorno.clear();
        // Passos returning early on an unrecognised consult throws nothing, so that also counts as
        // not failed here.
        return !falhou;
    }

private:
    void Log(const QString& linha) { j_.RegistrarLogNFCe(linha, fita_, id_); }

    // The order is the contract: refuse on numbering, draw the lot, take the coupon, build and
    // store the text, post, consult, store the reply, apply the situation, then report and print.
    // An exception at any step skips the rest and ends in Envia's catch.
    void Passos(TRetornoManager& Retorno)
    {
        // Checked before a lot number is drawn or the coupon leaves "D", so this refusal changes
        // nothing on the coupon.
        if (j_.consultarConfiguracaoManager(rota_.tipo).trimmed() == u"1")
            throw platform::Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento ") + rota_.documento
                                      + QStringLiteral(" está com numeração\r      automática ativa no ManagerEdoc."));
        QStringList texto;
        // The lot number is formatted with 'f' and no decimals because the default form keeps six
        // digits: 1234567 would be written as 1.23457e+06.
        texto << QStringLiteral("Formato=tx2")
              << QStringLiteral("NumLote=") + QString::number(fonte_.GerarNFCeNumeroLote(
                                                  rota_.nfe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE), 'f', 0);
        if (!rota_.nfe)
            Log(QString());
        Log(kTraco);
        Log(QStringLiteral("Início do Envio da ") + rota_.sigla + QStringLiteral(" a SEFAZ"));
        Log(QStringLiteral(" "));
        // D -> P re-checked under the row lock: a second session sending the
        // same coupon finds it taken and posts nothing.
        if (!j_.iniciarEnvioCupom(id_))
            throw CupomJaEnviado(QStringLiteral("Atenção! ")
                                 + j_.documentoDoCupom(id_, rota_.nfe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE)
                                 + QStringLiteral(" não está mais em digitação: outro usuário já a enviou."));
        TNFCe cupom;
        cupom.id_NFCe = id_;
        cupom.TipoEnvio = rota_.nfe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE;
        fonte_.gerarTX2NFCe(cupom, fita_);
        texto << cupom.NFCe;
        // Comes from the row EnviarNFCe opened before the send. The same value decides the mode
        // line below and filters the consult.
        const QString chave = j_.Q_NFCe.IsEmpty() ? QString()
                                                  : j_.Q_NFCe.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        if (!rota_.nfe && cupom::IgnorarModo(chave, forma_.codigo))
            texto << QStringLiteral("ignorarmodo=true");
        // The coupon's own lines are replaced by the whole text, header and optional mode line
        // included, so what gravarTX2NFCe receives is the same text that is posted.
        cupom.NFCe = texto;
        fonte_.gravarTX2NFCe(cupom);
        Log(QStringLiteral("   Enviando arquivo..."));
        Log(QStringLiteral("   Aguardando retorno da SEFAZ..."));
        ClienteManager& cliente = j_.Cliente();
        // This answer is not judged yet. The consult decides first, and validaException looks at
        // the post's answer only when the consult is unrecognised or its situation is not "A".
        const QString envio = cliente.Post(QStringLiteral("/ManagerAPIWeb/") + rota_.caminho + QStringLiteral("/envia"),
                                           {QStringLiteral("arquivo=") + CodificaUrl(texto.join(QStringLiteral("\r\n")))},
                                           ClienteManager::kTempoLimiteLongoMs);
        // The key travels encoded: it comes from the coupon's row.
        const QString consulta = cliente.Get(QStringLiteral("/ManagerAPIWeb/") + rota_.caminho
                                                 + QStringLiteral("/consulta?&") + kCamposConsulta
                                                 + QStringLiteral("&Visao=") + rota_.visao
                                                 + QStringLiteral("&Filtro=chave=") + CodificaUrl(chave)
                                                 + QStringLiteral("&Ordem=handle%20desc"),
                                             ClienteManager::kTempoLimiteLongoMs);
        const QString delimitador = cliente.Delimitador();
        // Section 1 is the second field, the chave of kCamposConsulta. With a comma as delimiter,
        // "77,ABC,100" would give "ABC".
        const QString chaveConsulta = consulta.section(delimitador, 1, 1);
        Log(QStringLiteral("   Processando retorno da SEFAZ..."));
        // A consult that is no line of the manager's (empty, "OK", a page,
        // bytes) says nothing of the coupon: it stays in processing.
        if (!LinhaReconhecida(consulta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts).value(0),
                              delimitador)) {
            // If this throws, the manager's own error reaches the tape through Envia; the general
            // message below is for a post that reported none.
            validaException(envio, delimitador);
            const QString numero =
                j_.Q_NFCe.IsEmpty() ? QString() : j_.Q_NFCe.FieldByName(QStringLiteral("NUMERO_CUPOM"))->AsString();
            Retorno.descricaoRetorno = RespostaNaoReconhecida(rota_.sigla, numero);
            fita::Vermelho(fita_);
            Log(QStringLiteral("   ") + Retorno.descricaoRetorno);
            fita::Preto(fita_);
            return;
        }
        Retorno = j_.tratarRetornoEnvioNFCe(chaveConsulta, consulta, forma_.descricao, tipo_, id_);
        // Stored before the situation is applied. It commits on its own, so the reply stays on the
        // coupon even if tratarSituacaoNFCe or a later step throws.
        j_.GravarXMLRetornoSefaz(Retorno.xmlDestinatario, consulta, id_);
        j_.tratarSituacaoNFCe(Retorno, fita_, tipo_);
        // Runs after the situation has been applied, so an error found in the post's answer
        // changes what is reported and skips the printing, not the situation already handled.
        if (Retorno.situacao != u"A")
            validaException(envio, delimitador);
        const QString linha = QStringLiteral("   ") + Retorno.descricaoRetorno;
        const TTipoEnvioNFCe impressao = rota_.nfe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE;
        // An authorized coupon is printed whatever the form. With form 1 anything else is shown in
        // red and not printed. In another form "R", "ENVIADA" and "REGISTRADA" count as issued:
        // situation "R" is red and unprinted under form 1, but green and printed under a
        // contingency form.
        if (Retorno.situacao == u"A") {
            fita::Verde(fita_);
            Log(QStringLiteral("   Autorizado o uso da ") + rota_.sigla);
            j_.ImprimirNFe_NFCeManagerEdoc(Retorno.chaveAcesso, QStringLiteral("I"), impressao);
        } else if (forma_.codigo == 1) {
            fita::Vermelho(fita_);
            Log(linha);
        } else if (Retorno.situacao == u"R" || Retorno.situacao == u"ENVIADA" || Retorno.situacao == u"REGISTRADA") {
            fita::Verde(fita_);
            Log(linha);
            j_.ImprimirNFe_NFCeManagerEdoc(Retorno.chaveAcesso, QStringLiteral("I"), impressao);
        } else {
            fita::Vermelho(fita_);
            Log(linha);
        }
        fita::Preto(fita_);
    }

    TF_eDoc& j_;
    const RotaEnvio& rota_;
    QTextEdit* fita_;
    const TFormaEmissao& forma_;
    TTipoEnvioNFCe tipo_;
    double id_;
    FonteTX2NFCe& fonte_;
};

}  // namespace

// The result of Envia is dropped; the caller learns the outcome from Retorno and from
// envioCupomRecusado.
void TF_eDoc::enviarNFCeManager(QTextEdit* mmFita, const TFormaEmissao& Forma, TRetornoManager& Retorno,
                                TTipoEnvioNFCe TipoEnvio, double idCupom, FonteTX2NFCe& Fonte)
{
    EnvioCupom(*this, kRotaNFCe, mmFita, Forma, TipoEnvio, idCupom, Fonte).Envia(Retorno);
}

void TF_eDoc::enviarCupomNFeManager(QTextEdit* mmFita, const TFormaEmissao& Forma, TRetornoManager& Retorno,
                                    TTipoEnvioNFCe TipoEnvio, double idCupom, FonteTX2NFCe& Fonte)
{
    RichProgresso->clear();
    EnvioCupom(*this, kRotaNFe, mmFita, Forma, TipoEnvio, idCupom, Fonte).Envia(Retorno);
}

// Opens the coupon, stores the chosen emission form, refreshes the issue date, validates, sends by
// the route of TipoEnvio and reads the coupon again to work out the result.
bool TF_eDoc::EnviarNFCe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                         TTipoEnvioNFCe TipoEnvio, FonteTX2NFCe& Fonte)
{
    platform::db::Database& banco = BancoCupom();
    // Run twice: once for the checks and the send, and once afterwards, since the open query does
    // not show what the send wrote.
    const auto abreCupom = [&] {
        Q_NFCe.Close();
        Q_NFCe.SetDatabase(&banco);
        Q_NFCe.Name = QStringLiteral("Q_NFCe");
        Q_NFCe.SQL().SetText(kSQLCupom);
        Q_NFCe.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetValue(qint64(idCupom));
        Q_NFCe.Open();
    };
    abreCupom();
    // Writes only when the chosen form differs from the stored one, and the statement itself skips
    // a coupon that already has a transmitted id.
    if (!Q_NFCe.IsEmpty()
        && Q_NFCe.FieldByName(QStringLiteral("TIPO_EMISSAO_NFCE"))->AsInteger() != FormaEmissaoSelecionada.codigo) {
        platform::db::Transaction t(banco);
        platform::db::Query q(&banco);
        q.SQL().SetText(QStringLiteral("UPDATE KORVA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :TIPO_EMISSAO WHERE ID_CUPOM = "
                                       ":ID_CUPOM AND COALESCE(ID_TRANSMITIDO, 0) = 0"));
        q.ParamByName(QStringLiteral("TIPO_EMISSAO"))->SetValue(int(FormaEmissaoSelecionada.codigo));
        q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(idCupom));
        q.ExecSQL();
        t.Commit();
    }
    atualizarDataEmissaoCupom(idCupom);
    // Still looks at the row opened above. That is enough because neither update in between
    // touches SITUACAO.
    if (!validarSituacaoCupom(Q_NFCe, QStringLiteral("E"), FormaEmissaoSelecionada))
        return false;
    TRetornoManager retorno;
    // The flag lives on the window, so a refusal from an earlier send would otherwise end this one
    // too.
    envioCupomRecusado = false;
    if (TipoEnvio == TTipoEnvioNFCe::TeNFE)
        enviarCupomNFeManager(mmFita, FormaEmissaoSelecionada, retorno, TipoEnvio, idCupom, Fonte);
    else if (TipoEnvio == TTipoEnvioNFCe::teNFCE)
        enviarNFCeManager(mmFita, FormaEmissaoSelecionada, retorno, TipoEnvio, idCupom, Fonte);
    // Only an exception of the manager ends the send as refused; any other
    // failure (an unreachable manager) goes on by the coupon's situation, so a
    // coupon in contingency is still issued.
    if (envioCupomRecusado)
        return false;
    // The send has moved the coupon on from "D"; without reopening, the result would be worked out
    // from the old situation.
    abreCupom();
    const QString situacao = Q_NFCe.IsEmpty() ? QString() : Q_NFCe.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    return cupom::ResultadoEnvio(false, retorno, situacao, FormaEmissaoSelecionada.codigo);
}

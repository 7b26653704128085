// What every coupon operation shares: the set-up for a company and PDV, the
// tape log stored on the coupon, the server's date and the temporary folder.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/edocs/nfce/FitaCupom.h"
#include "src/edocs/nfce/TextoRtf.h"

#include <QDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextCursor>
#include <QTextEdit>

using namespace korva::edoc;

namespace {

// The NFC-e parameter row of a company and PDV (every PDV of the company
// when 0); all four tables joined on the company.
const QString kSQLParametrosNFCe = QStringLiteral(R"SQL(SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA,
       P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,
       P.IMPRESSORAS_EDOC, KORVA.SO_NUMERO(E.CGC) CNPJ, PDV.NFCE_IMPRESSORA, PDV.FORMA_IMPRESSAO, PDV.SERIE_NOTA,
       PDV.CONTINGENCIA_FORMA,
       CASE WHEN COALESCE(PDV.TIPO_EMISSAO_CONTINGENCIA, 0) = 0 THEN 9 ELSE PDV.TIPO_EMISSAO_CONTINGENCIA END
         TIPO_EMISSAO_CONTINGENCIA,
       COALESCE(PDV.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema')
         CONTINGENCIA_MOTIVO,
       PV.SERIE SERIE_NFE
  FROM KORVA_PDV.PARAMETROS P
  JOIN KORVA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  JOIN KORVA_PDV.PDV PDV ON PDV.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  JOIN KORVA_PDV.PARAMETROS_VENDA PV ON PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (PDV.SEQUENCIAL_PDV = :SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)
 ORDER BY PDV.SEQUENCIAL_PDV)SQL");

// A blank setting counts as missing (the checks trim); others stay as typed.
QVariant Aparado(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty() ? QVariant() : v;
}

}  // namespace

void TF_eDoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                       TOrigemEnvio_Log Origem_Envio_log)
{
    FtipoConexao = tipoConexao;
    platform::db::Query* q = nullptr;
    if (tipoConexao == TTipoConexao::tcBDE) {
        q = &Q_Parametros;
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
    } else {
        q = &Q_Parametros_NFCe_DBE;
        q->Close();
        q->SetDatabase(&BancoCupom());
        q->Name = QStringLiteral("Q_Parametros_NFCe_DBE");
        q->SQL().SetText(kSQLParametrosNFCe);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PDV"))->SetValue(Sequencial_PDV);
    }
    q->Open();
    if (q->IsEmpty())
        return;
    const auto v = [q](const char* c) { return q->FieldByName(QString::fromLatin1(c))->Value(); };
    ConfiguracaoManager config{Aparado(v("EDOC_HOST")),    Aparado(v("EDOC_PORTA")),
                               Aparado(v("EDOC_GRUPO")),   Aparado(v("EDOC_USUARIO")),
                               Aparado(v("EDOC_SENHA")),   Aparado(v("EDOC_DELIMITADOR")),
                               v("CNPJ")};
    // A refusal keeps the settings configured before.
    cliente_.Configura(config, QVariant());
    fOrigemEnvioNota = Origem_Envio_log;
}

void TF_eDoc::RegistrarLogNFCe(const QString& Ocorrencia, QTextEdit* mmFita, double idCupom)
{
    const bool gravar = Ocorrencia == u"Gravar";
    const bool grava = (fOrigemEnvioNota == TOrigemEnvio_Log::oePDV
                        || fOrigemEnvioNota == TOrigemEnvio_Log::oeThreadEnvio || gravar)
                       && idCupom > 0;
    if (grava) {
        try {
            platform::db::Database& banco = BancoCupom();
            const qint64 id = qint64(idCupom);
            if (mmFita) {
                QString texto = rtf::DeDocumento(*mmFita->document());
                if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
                    platform::db::Query anterior(&banco);
                    anterior.SQL().SetText(
                        QStringLiteral("SELECT LOG_OPERACAO_VENDA FROM KORVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
                    anterior.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(id);
                    anterior.Open();
                    QTextDocument oculto;
                    if (!anterior.IsEmpty())
                        rtf::AcrescentaAoDocumento(anterior.FieldByName(QStringLiteral("LOG_OPERACAO_VENDA"))->AsString(),
                                                   oculto);
                    QTextCursor fim(&oculto);
                    fim.movePosition(QTextCursor::End);
                    if (!oculto.isEmpty())
                        fim.insertBlock();
                    fim.insertFragment(QTextDocumentFragment(mmFita->document()));
                    texto = rtf::DeDocumento(oculto);
                }
                platform::db::Transaction t(banco);
                platform::db::Query u(&banco);
                u.SQL().SetText(QStringLiteral(
                    "UPDATE KORVA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID_CUPOM"));
                u.ParamByName(QStringLiteral("LOG"))->SetAsString(texto);
                u.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(id);
                u.ExecSQL();
                t.Commit();
            } else {
                platform::db::Transaction t(banco);
                platform::db::Query u(&banco);
                u.SQL().SetText(QStringLiteral(
                    "UPDATE KORVA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :LOG WHERE ID_CUPOM = :ID_CUPOM"));
                u.ParamByName(QStringLiteral("LOG"))->SetAsString(Ocorrencia);
                u.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(id);
                u.ExecSQL();
                t.Commit();
            }
        } catch (const std::exception& erro) {
            throw platform::Exception(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ")
                                      + TextoDoErro(erro));
        }
    }
    if (mmFita && !gravar)
        fita::AcrescentaLinha(mmFita, QStringLiteral("   ") + Ocorrencia);
}

QDateTime TF_eDoc::ServerDate()
{
    platform::db::Query q(&BancoCupom());
    q.SQL().SetText(QStringLiteral("SELECT korva.agora() \"Data\""));
    q.Open();
    return q.FieldByName(QStringLiteral("Data"))->AsDateTime();
}

QDateTime TF_eDoc::fDataServidor()
{
    try {
        return ServerDate();
    } catch (const std::exception&) {
        throw platform::Exception(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

QString TF_eDoc::GetNomeDiretorioTemp()
{
    const QString pasta = QDir::tempPath();
    if (pasta.isEmpty())
        return {};
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

// The boleto of an account that prints through the COM boleto component:
// configured, the current title's document added, printed without preview.
#include "src/printing/U_EdocImpressaoBoleto.h"

#include "platform/core/Clock.h"
#include "platform/db/Field.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/printing/DocumentoCobreBemX.h"

using namespace korva::impressao;
namespace cobrebemx = korva::boleto::cobrebemx;

QString TF_eDocImpressaoBoleto::RetornaHTMLBoletoBanco(const QString& CodigoBanco)
{
    const QVariant html = korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("HTML_BOLETO_COBREBEMX"),
                                                   QStringLiteral("CODIGO_BANCO"), QString(), CodigoBanco);
    return html.isNull() ? QString() : html.toString();
}

void TF_eDocImpressaoBoleto::ImprimeBoletoCobreBemX(const ParametrosBoleto& parametros)
{
    auto& q = *Q_Impressao_Boleto_Laser;
    const LinhaDataSet linha(q);
    CobreBemX = FabricaCobreBemX(QString::fromLatin1(cobrebemx::kProgIdContaCorrente),
                                 cobrebemx::LicencaConta{Codigo_Banco, q.FieldByName("CARTEIRA_IMPRESSAO")->IsNull()
                                                                           ? q.FieldByName("CARTEIRA")->AsString()
                                                                           : q.FieldByName("CARTEIRA_IMPRESSAO")->AsString()});

    // ConfiguraCobreBemX: nothing goes to the component without the image folder.
    if (parametros.caminhoImagensCobreBemX.isEmpty())
        Recusa(QString::fromUtf8(kSemCaminhoImagensCobreBemX), QString::fromUtf8(kSemCaminhoImagensCobreBemX) + u' ');
    const AgenciaBoleto agencia = LeAgenciaBoleto(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value(),
                                                  q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value());
    ConfiguraCobreBemX(*CobreBemX, linha, parametros, agencia);
    CaminhoExe = CobreBemX->PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo;

    // AdicionaDocumentoCobreBemX
    ContextoCobreBemX contexto;
    contexto.nossoNumero = NumeroBoletoTitulo;
    contexto.htmlBanco = RetornaHTMLBoletoBanco(q.FieldByName("CODIGO_BANCO")->AsString());
    contexto.hoje = platform::Clock::Now().date();
    const bool temCorrespondente = Banco_Correspondente.isValid() && !Banco_Correspondente.isNull();
    contexto.observacao = LeObservacaoBanco(temCorrespondente ? Banco_Correspondente : q.FieldByName("CODIGO_BANCO")->Value(),
                                            q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
    const QString recusa = AdicionaDocumentoCobreBemX(*CobreBemX, linha, parametros, contexto);
    if (!recusa.isEmpty())
        Recusa(recusa);

    CobreBemX->ImprimeBoletosSemPreview();
}

// The laser print: the boletos of the invoices of list 9 sent to the printer
// or previewed one by one, composed but never stored nor e-mailed.
#include "src/printing/U_EdocImpressaoBoleto.h"

#include "platform/core/Clock.h"
#include "platform/db/Field.h"
#include "platform/report/Report.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/printing/ArquivosBoleto.h"
#include "src/printing/boleto/PaginaBoleto.h"

#include <QFile>
#include <QScopeGuard>
#include <QToolButton>

using namespace korva::impressao;
using platform::ui::CreateForm;

void TF_eDocImpressaoBoleto::ImprimirBoleto(const korva::boleto::TituloBoleto& titulo, const korva::boleto::CodigoBarra& codigo)
{
    const QString caminho = GravaBoletoTemporario(korva::boleto::NomeArquivoBoleto(titulo, platform::Clock::Now()),
                                                  [&](const QString& novo) { korva::boleto::GravaPdfBoleto(titulo, codigo, novo); });
    const bool impresso = korva::ImprimeArquivo(caminho);
    QFile::remove(caminho);
    if (!impresso)
        throw platform::Exception(QStringLiteral("Não foi possível imprimir o boleto de nosso número %1 na impressora padrão.")
                                      .arg(titulo.NossoNumero));
}

void TF_eDocImpressaoBoleto::VisualizarBoleto(const korva::boleto::TituloBoleto& titulo, const korva::boleto::CodigoBarra& codigo)
{
    const auto pagina = korva::boleto::RelatorioBoleto(titulo, codigo);
    std::unique_ptr<TF_Preview> previa(CreateForm<TF_Preview>(this));
    previa->Execute(*pagina);
}

void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick()
{
    // A second click while the boletos print would number and print them again.
    B_ImpressaoLaser->setEnabled(false);
    const auto religa = qScopeGuard([this] { B_ImpressaoLaser->setEnabled(true); });

    // 1: the invoices' titles, by invoice number, valued at the server's date.
    auto& edoc = korva::edoc::FormularioEDocRegistrado();
    const bool avulso = edoc.Existe() && edoc.Showing() && edoc.TabSheetNFeVisivel();
    auto& q = *Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL().SetText(SqlImpressaoLaser(avulso ? sql_boleto_avulso : sql_boleto_laser));
    q.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(korva::RetornaDataServidor());
    q.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(0);
    q.Open();
    q.First();

    // 2: nothing to print; the first title's bank and account, always.
    if (q.IsEmpty())
        Recusa(QStringLiteral("Não há boletos a serem impressos!"));
    if (q.FieldByName("CODIGO_BANCO")->IsNull())
        Recusa(QStringLiteral("O título referente a nota ") + q.FieldByName("NOTA_SAIDA")->AsString()
               + QStringLiteral(" não esta relacionado a nenhum banco!"));
    if (q.FieldByName("CONTA_CORRENTE_DEFAULT")->IsNull())
        Recusa(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));

    // 3: the parameter rows of the first title's company.
    IniciaRodada();
    parametros_ = LeParametrosBoleto(q.FieldByName("CODIGO_EMPRESA")->Value(), q.FieldByName("EMPRESA_LOCAL")->Value());

    const LinhaDataSet linha(q);
    for (; !q.Eof(); q.Next()) {
        // 4: numbering, the range warning and the COM component's accounts.
        const AgenciaBoleto agencia = NumeraTitulo(q, q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), parametros_);

        // 5: composed as the laser print composes; the delivery receipt of the title's own company.
        LeParametrosFinanceiro(parametros_, q.FieldByName("CODIGO_EMPRESA")->Value());
        ContextoTitulo contexto = ContextoDoTitulo(agencia, 0);
        contexto.laser = true;
        const BoletoComposto boleto = ComporBoleto(linha, parametros_, contexto);
        ObservacaoValorAbatimento = boleto.observacaoValorAbatimento;
        ObservacaoDiasProtesto = boleto.observacaoDiasProtesto;
        const korva::boleto::CodigoBarra codigo = korva::boleto::MontaCodigoBarra(boleto.titulo);

        // 6: printer or preview.
        if (Imprimir != 0)
            ImprimirBoleto(boleto.titulo, codigo);
        else
            VisualizarBoleto(boleto.titulo, codigo);
    }
}

/*
 * Offers the load lists whose trips are monitored, finds the chosen one's company and shows the
 * monitoring window on that pair, modally.
 */
#include "src/frame/host_windows/JanelasFinanceiro.h"

#include "host/host_api.h"
#include "platform/ui/Form.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/integrations/trips/U_IntegracaoMonitoramentoViagens.h"

#include <memory>
#include <type_traits>

namespace korva::janelas_hospedeiro {

QString SqlEscolhaRomaneiosMonitorados()
{
    // The inner join drops load lists whose company has no parametros row, and a null
    // utiliza_monitoramento_viagem counts as 0, so it is left out too. A null layout becomes a
    // blank and stays in; without the coalesce, comparing it with 'R' would give null and drop the
    // row.
    return QStringLiteral(R"SQL(SELECT r.sequencial_romaneio "Romaneio", r.codigo_empresa "Empresa",
       to_char(r.data_romaneio, 'DD/MM/YYYY') "Data", r.placa_veiculo "Placa", p.layout_integracao "Leiaute",
       coalesce(r.status_monitoramento, '0') "Situação"
  FROM korva_ven.romaneio r
  JOIN korva_ven.parametros p ON p.codigo_empresa = r.codigo_empresa
 WHERE coalesce(p.utiliza_monitoramento_viagem, 0) = 1
   AND coalesce(p.layout_integracao, ' ') <> 'R'
   AND korva.permissao_empresa(r.codigo_empresa) = 1
 ORDER BY r.sequencial_romaneio DESC)SQL");
}

void AbreMonitoramentoViagem(void* /*reserved*/, bool /*Modal*/)
{
    const QVariant romaneio =
        F_PesquisaGlobal5->Open(SqlEscolhaRomaneiosMonitorados(), 1, 1, 3, pgWordSearch, QString());
    if (!romaneio.isValid() || romaneio.isNull())
        return;
    // The lookup hands back only the load list's key, so the company is read again from it.
    const QVariant empresa = korva::sql::Valor(
        QStringLiteral("SELECT codigo_empresa FROM korva_ven.romaneio WHERE sequencial_romaneio = CAST(:r AS numeric)"),
        {{"r", romaneio}});
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela(
        platform::ui::CreateForm<TF_IntegracaoMonitoramentoViagens>(nullptr));
    janela->vCodigoEmpresa = empresa.toDouble();
    janela->vSequencialRomaneio = romaneio.toDouble();
    janela->ShowModal();
}

static_assert(std::is_same_v<decltype(&AbreMonitoramentoViagem), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro

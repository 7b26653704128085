#include "src/receivables/U_RRelatorioNotaPromissoria.h"

#include "platform/report/PageItems.h"
#include "platform/report/Units.h"
#include "src/foundation/core/Formatacao.h"
#include "src/receivables/RegrasNotaPromissoria.h"

#include <QFontMetricsF>
#include <QStringList>

using namespace platform::report;
using namespace korva::recebimento;

namespace {

Label& Texto(Band& banda, const char* texto, double esquerda, double topo)
{
    return banda.Add<Label>(QString::fromUtf8(texto), esquerda, topo);
}

}  // namespace

QString TF_RRelatorioNotaPromissoria::SQLNotasDaLista()
{
    return QStringLiteral(R"SQL(SELECT t.sequencial_titulo_receber, to_char(t.data_vencimento, 'DD') AS dia_vencimento,
       CAST(EXTRACT(MONTH FROM t.data_vencimento) AS integer) AS mes_vencimento,
       to_char(t.data_vencimento, 'YYYY') AS ano_vencimento, t.data_vencimento, t.numero_titulo, t.valor,
       e.razao_social AS razao_social_empresa, e.cgc AS cgc_empresa, e.cidade || '/' || e.uf AS cidade_uf,
       c.razao_social AS razao_social_cliente, c.cgc AS cgc_cliente, 'RG: ' || coalesce(c.inscricao_estadual, '') AS rg_cliente,
       c.endereco || ', ' || coalesce(c.numero, '') || ' - ' || coalesce(c.bairro, '') || ' - ' ||
           coalesce(ci.descricao, '') || '/' || coalesce(ci.uf, '') AS endereco_cliente,
       e.cidade || '/' || e.uf || ', ' || to_char(t.data_emissao, 'DD/MM/YYYY') AS data_emissao
  FROM korva.clausula_in l
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = l.numero
  JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_fin.cidade ci ON ci.id_cidade = c.id_cidade
 WHERE l.chave = 0
 ORDER BY t.sequencial_titulo_receber)SQL");
}

QString TF_RRelatorioNotaPromissoria::SQLNotaDaTransacao()
{
    return QStringLiteral(R"SQL(SELECT t.sequencial_titulo_receber, to_char(r.data_vencimento, 'DD') AS dia_vencimento,
       CAST(EXTRACT(MONTH FROM r.data_vencimento) AS integer) AS mes_vencimento,
       to_char(r.data_vencimento, 'YYYY') AS ano_vencimento, r.data_vencimento, t.numero_titulo, r.valor,
       e.razao_social AS razao_social_empresa, e.cgc AS cgc_empresa, e.cidade || '/' || e.uf AS cidade_uf,
       c.razao_social AS razao_social_cliente, c.cgc AS cgc_cliente, 'RG: ' || coalesce(c.inscricao_estadual, '') AS rg_cliente,
       c.endereco || ', ' || coalesce(c.numero, '') || ' - ' || coalesce(c.bairro, '') || ' - ' ||
           coalesce(ci.descricao, '') || '/' || coalesce(ci.uf, '') AS endereco_cliente,
       coalesce(ci.descricao || '/' || ci.uf, '????') || ', ' || to_char(r.data_emissao, 'DD/MM/YYYY') AS data_emissao
  FROM korva_fin.transacao_recebimento r
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  JOIN korva_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
  JOIN korva_fin.cliente c ON c.codigo_cliente = coalesce(t.codigo_cliente_emitente, t.codigo_cliente)
  LEFT JOIN korva_fin.cidade ci ON ci.id_cidade = c.id_cidade
 WHERE r.id_transacao_recebimento = :id_transacao_recebimento)SQL");
}

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(platform::db::Database& conexao)
    : Q_Relatorio(&conexao), Q_Titulos(&conexao)
{
    ReportTitle = QStringLiteral("Nota Promissória");
    QRLabel1->SetCaption(QStringLiteral("NOTA PROMISSÓRIA"));
    QRBand4.SetEnabled(false);
    Q_Relatorio.SQL().SetText(SQLNotasDaLista());
    Q_Titulos.SQL().SetText(QStringLiteral(R"SQL(SELECT t.numero_titulo, t.valor, r.valor_liquido
  FROM korva_fin.link_recebimento_nota l
  JOIN korva_fin.recebimento_titulo r ON r.sequencial_recebimento_titulo = l.sequencial_recebimento_titulo
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 WHERE l.sequencial_titulo_receber = :sequencial_titulo_receber)SQL"));

    Band& nota = Detail();
    nota.SetHeightMm(110);
    Texto(nota, "Vencimento", 0, 2);
    nota.Add<DataText>(QStringLiteral("DIA_VENCIMENTO"), 22, 2);
    Texto(nota, "de", 28, 2);
    auto& mes = nota.Add<DataText>(QStringLiteral("MES_VENCIMENTO"), 33, 2);
    mes.SetFormatter([](const QVariant& v) { return NomeMes(v.toInt()); });
    Texto(nota, "de", 58, 2);
    nota.Add<DataText>(QStringLiteral("ANO_VENCIMENTO"), 63, 2);
    Texto(nota, "Nº", 90, 2);
    nota.Add<DataText>(QStringLiteral("NUMERO_TITULO"), 96, 2);
    auto& valor = nota.Add<DataText>(QStringLiteral("VALOR"), 150, 2, 40, 5);
    valor.SetAlignment(Alignment::Right);
    valor.SetFormatter([](const QVariant& v) {
        return korva::FormatFloat(QStringLiteral("#,##0.00"), platform::Decimal::TryParse(v.toString()).value_or(platform::Decimal()));
    });
    Texto(nota, "Ao (s)", 0, 12);
    Linha1ExtensoData = &nota.Add<Label>(QString(), 14, 12, 176, 5);
    Linha2ExtensoData = &nota.Add<Label>(QString(), 0, 18, 190, 5);
    Texto(nota, "pagarei por esta única via de NOTA PROMISSÓRIA", 0, 24);
    nota.Add<DataText>(QStringLiteral("RAZAO_SOCIAL_EMPRESA"), 0, 30);
    Texto(nota, "CPF/CNPJ", 120, 30);
    nota.Add<DataText>(QStringLiteral("CGC_EMPRESA"), 138, 30);
    Texto(nota, "ou à sua ordem, a quantia de", 0, 36);
    Linha1ValorExtenso = &nota.Add<Label>(QString(), 52, 36, 138, 5);
    Linha2ValorExtenso = &nota.Add<Label>(QString(), 0, 42, 190, 5);
    Texto(nota, "em moeda corrente deste país, pagável em ", 0, 48);
    nota.Add<DataText>(QStringLiteral("CIDADE_UF"), 75, 48);
    Texto(nota, "Emitente:", 0, 58);
    nota.Add<DataText>(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), 20, 58);
    Texto(nota, "CPF/CNPJ:", 0, 64);
    nota.Add<DataText>(QStringLiteral("CGC_CLIENTE"), 20, 64);
    nota.Add<DataText>(QStringLiteral("RG_CLIENTE"), 80, 64);
    Texto(nota, "Endereço:", 0, 70);
    nota.Add<DataText>(QStringLiteral("ENDERECO_CLIENTE"), 20, 70);
    nota.Add<DataText>(QStringLiteral("DATA_EMISSAO"), 0, 80);
    for (Label* linha : {Linha1ExtensoData, Linha2ExtensoData, Linha1ValorExtenso, Linha2ValorExtenso})
        linha->SetAutoSize(false);
    qrl_mensagem = &Texto(nota, "Nota Promissória referente ao(s) Título(s) :", 0, 90);
    Texto(nota, "Valor Título", 0, 96);
    Texto(nota, "Valor Liquidado", 40, 96);
    Texto(nota, "Número Título", 80, 96);
    qrl_titulos = &nota.Add<Label>(QString(), 0, 102, 190, 5);
    qrl_titulos->SetAutoSize(false);
    qrl_titulos->SetWordWrap(true);
    qrl_titulos->SetStretch(true);
    nota.SetBeforePrint([this](bool&) { PreencheExtensos(); });
    SetDataSet(&Q_Relatorio);
}

void TF_RRelatorioNotaPromissoria::LinhasDe(const QString& texto, Label& linha1, Label& linha2)
{
    const QFont fonte = ToLayoutFont(linha1.EffectiveFont(Font()));
    const QFontMetricsF medida(fonte);
    const DuasLinhas linhas = DuasLinhasComAsteriscos(texto, MmToUnits(linha1.WidthMm()),
                                                      [&](const QString& s) { return medida.horizontalAdvance(s); });
    linha1.SetCaption(linhas.linha1);
    linha2.SetCaption(linhas.linha2);
}

void TF_RRelatorioNotaPromissoria::PreencheExtensos()
{
    if (Q_Relatorio.IsEmpty())
        return;
    Q_Titulos.Close();
    Q_Titulos.ParamByName(QStringLiteral("sequencial_titulo_receber"))
        ->SetValue(Q_Relatorio.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
    Q_Titulos.Open();
    LinhasDe(VencimentoPorExtenso(Q_Relatorio.FieldByName("DATA_VENCIMENTO")->AsDateTime().date()), *Linha1ExtensoData,
             *Linha2ExtensoData);
    LinhasDe(ValorPorExtenso(Q_Relatorio.FieldByName("VALOR")->AsDecimal()), *Linha1ValorExtenso, *Linha2ValorExtenso);
    qrl_mensagem->SetEnabled(!Q_Titulos.IsEmpty());
    QStringList titulos;
    const auto valor = [](const platform::db::Field* campo) {
        return korva::FormatFloat(QStringLiteral("#,##0.00"), campo->AsDecimal()).rightJustified(16);
    };
    for (Q_Titulos.First(); !Q_Titulos.Eof(); Q_Titulos.Next())
        titulos << valor(Q_Titulos.FieldByName("VALOR")) + QStringLiteral("        ") +
                       valor(Q_Titulos.FieldByName("VALOR_LIQUIDO")) + QStringLiteral("        ") +
                       Q_Titulos.FieldByName("NUMERO_TITULO")->AsString();
    qrl_titulos->SetCaption(titulos.join(QLatin1Char('\n')));
}

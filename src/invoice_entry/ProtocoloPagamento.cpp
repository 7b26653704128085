#include "src/invoice_entry/ProtocoloPagamento.h"

#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

using namespace platform::report;

namespace korva::nota_entrada {

namespace {

// The country whose invoice and title numbers print in the stamped layout.
constexpr int kPaisNumeracaoCarimbada = 5860;

QString Dinheiro(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    return FormatFloat(QStringLiteral("#,0.00;(#,0.00)"), platform::Decimal::Parse(valor.toString()));
}

}  // namespace

QString AplicaMascara(const QString& Valor, const QString& Mascara, QChar Branco)
{
    QString saida;
    qsizetype proximo = 0;
    for (const QChar c : Mascara) {
        if (c == u'0' || c == u'9' || c == u'#')
            saida += proximo < Valor.size() ? Valor.at(proximo++) : Branco;
        else
            saida += c;
    }
    return saida;
}

TProtocoloPagamento::TProtocoloPagamento() : Q_Protocolo(&Data_Base())
{
    Q_Protocolo.Name = QStringLiteral("Q_Protocolo");
    Q_Protocolo.SQL().SetText(QStringLiteral(R"SQL(SELECT T.SEQUENCIAL_TITULO_PAGAR CHAVE, E.CODIGO_ESPECIE, T.NUMERO_TITULO TITULO,
       T.DATA_VENCIMENTO, T.DATA_EMISSAO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO,
       F.CGC CNPJ_FORNECEDOR, F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
       F.ENDERECO || ', ' || F.NUMERO ENDERECO_FORNECEDOR1,
       'CEP ' || F.CEP || ' - ' || F.BAIRRO || ' - ' || F.CIDADE || ' - ' || F.UF ENDERECO_FORNECEDOR2,
       N.ESPECIE, N.NOTA_ENTRADA, N.DATA_ENTRADA DATA_ENTRADA_NOTA,
       C.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO CATEGORIA_NOTA,
       T.VALOR_TITULO, N.VALOR_TOTAL VALOR_NOTA, T.OBSERVACAO
  FROM KORVA_FIN.TITULO_PAGAR T
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE NVL(T.ORIGEM, ' ') <> 'A'
   AND (T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM KORVA_MAT.VENCIMENTOS_NOTA V
                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)
        OR (T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
            AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V
                             WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)))
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR)SQL"));
    Monta();
}

bool TProtocoloPagamento::Abre(const QVariant& SequencialNota)
{
    Q_Protocolo.Close();
    Q_Protocolo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetValue(SequencialNota);
    Q_Protocolo.Open();
    if (Q_Protocolo.IsEmpty())
        return false;
    numeracaoCarimbada_ = RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == kPaisNumeracaoCarimbada;
    return true;
}

void TProtocoloPagamento::Monta()
{
    ppProtocolo.SetDataSource(&fonte_);
    ppProtocolo.SetFontSize(9);
    ppProtocolo.PageHeader().SetBeforePrint([this](bool&) { bandasNaPagina_ = 0; });

    auto& banda = ppProtocolo.Detail();
    banda.SetHeightMm(94.742);
    auto& titulo = banda.Add<Label>(QStringLiteral("Protocolo de Pagamento"), 0, 2);
    titulo.SetAlignment(Alignment::Centre);
    titulo.SetAlignToBand(true);
    titulo.SetFontSize(12);
    titulo.SetBold(true);

    auto linha = [&](const char* rotulo, const char* campo, double esquerda, double topo) -> DataText& {
        banda.Add<Label>(QString::fromUtf8(rotulo), esquerda, topo).SetBold(true);
        return banda.Add<DataText>(QLatin1String(campo), esquerda + 28, topo, 62, 4);
    };
    linha("Vencimento:", "DATA_VENCIMENTO", 0, 12);
    linha("Emissão:", "DATA_EMISSAO", 100, 12);
    linha("CNPJ:", "CNPJ_FORNECEDOR", 0, 18);
    linha("Empresa:", "CODIGO_EMPRESA", 100, 18);
    linha("Empresa Local", "CODIGO_EMPRESA_LOCAL", 100, 24);
    linha("Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR", 0, 24);
    banda.Add<DataText>(QStringLiteral("ENDERECO_FORNECEDOR1"), 28, 30, 62, 4);
    banda.Add<DataText>(QStringLiteral("ENDERECO_FORNECEDOR2"), 28, 36, 62, 4);
    linha("Chave:", "CHAVE", 100, 30);
    titulo_ = &linha("Título:", "TITULO", 100, 36);
    nota_ = &linha("Nota Entrada:", "NOTA_ENTRADA", 0, 42);
    linha("Data Entrada:", "DATA_ENTRADA_NOTA", 100, 42);
    linha("Categoria:", "CATEGORIA_NOTA", 0, 48);
    linha("Valor Nota:", "VALOR_NOTA", 100, 48).SetFormatter(Dinheiro);
    linha("Número Boleto:", "NUMERO_TITULO_BANCO", 0, 54);
    auto& valor = banda.Add<DataText>(QStringLiteral("VALOR_TITULO"), 128, 54, 62, 5);
    valor.SetFormatter(Dinheiro);
    valor.SetBold(true);
    banda.Add<Label>(QStringLiteral("Observações"), 0, 60).SetBold(true);
    auto& observacao = banda.Add<DataText>(QStringLiteral("OBSERVACAO"), 0, 65, 190, 10);
    observacao.SetWordWrap(true);
    for (auto [rotulo, esquerda] : {std::pair{"Autorização", 5.0}, {"Conferência", 70.0}, {"Recepção", 135.0}}) {
        banda.Add<ShapeElement>(ShapeKind::HorizontalLine, esquerda, 84, 50, 1);
        banda.Add<Label>(QString::fromUtf8(rotulo), esquerda + 15, 85);
    }
    separador_ = &banda.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 93, ppProtocolo.Page().BandWidthMm(), 1);
    banda.SetBeforePrint([this](bool&) {
        ++bandasNaPagina_;
        separador_->SetEnabled(bandasNaPagina_ != 2);
        if (numeracaoCarimbada_) {
            nota_->SetFormatter([](const QVariant& v) {
                return AplicaMascara(v.toString(), QStringLiteral("000-###-#######"), u'_');
            });
            titulo_->SetFormatter([](const QVariant& v) {
                return AplicaMascara(v.toString(), QStringLiteral("000-###-#######-#"), u' ');
            });
        } else {
            nota_->SetFormatter({});
            titulo_->SetFormatter({});
        }
    });
}

}  // namespace korva::nota_entrada

/*
 * Lays out and feeds a printed payment slip for each title payable of one invoice. The constructor
 * sets the query text and Monta builds the band once; Abre then binds the invoice, opens the query
 * and reads the numbering style, so it has to run before printing. During printing, the band's
 * callback uses the current row and the page's band count to show or hide elements and to pick
 * number masks. The callbacks hold this, so the object must stay at its address.
 */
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

// Null prints blank rather than as zero, and the second section of the format puts negative
// amounts in parentheses.
QString Dinheiro(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    return FormatFloat(QStringLiteral("#,0.00;(#,0.00)"), platform::Decimal::Parse(valor.toString()));
}

}  // namespace

// Walks the mask, not the value, so the result has the mask's length: 12345 in 000-###-#######
// with Branco _ gives 123-45_-_______, and characters beyond the last slot are dropped.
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
    // A title belongs to the invoice through VENCIMENTOS_NOTA, or through its own
    // SEQUENCIAL_NOTA_ENTRADA only when no instalment row names it, so a title tied to another
    // invoice's instalments is not pulled in here. NVL on ORIGEM keeps titles with a null origin,
    // which <> 'A' alone would drop. FAV is the payee, falling back to the supplier when
    // CODIGO_FAVORECIDO is null, and BANCO_FAV stays null for a bank code of null or 0.
    Q_Protocolo.SQL().SetText(QStringLiteral(R"SQL(SELECT T.SEQUENCIAL_TITULO_PAGAR CHAVE, E.CODIGO_ESPECIE, T.NUMERO_TITULO TITULO,
       T.DATA_VENCIMENTO, T.DATA_EMISSAO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO,
       F.CGC CNPJ_FORNECEDOR, F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
       F.ENDERECO || ', ' || F.NUMERO ENDERECO_FORNECEDOR1,
       'CEP ' || F.CEP || ' - ' || F.BAIRRO || ' - ' || F.CIDADE || ' - ' || F.UF ENDERECO_FORNECEDOR2,
       N.ESPECIE, N.NOTA_ENTRADA, N.DATA_ENTRADA DATA_ENTRADA_NOTA,
       C.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO CATEGORIA_NOTA,
       T.VALOR_TITULO, N.VALOR_TOTAL VALOR_NOTA, T.OBSERVACAO, F.NOME_FANTASIA FANTASIA_FORNECEDOR,
       FAV.NOME_VENDEDOR NOME_VENDEDOR_FAV,
       CASE WHEN NVL(FAV.CODIGO_BANCO, 0) <> 0 THEN FAV.CODIGO_BANCO || ' - ' || B.NOME END BANCO_FAV,
       FAV.CODIGO_AGENCIA CODIGO_AGENCIA_FAV, FAV.DIGITO_AGENCIA DIGITO_AGENCIA_FAV,
       FAV.CONTA_CORRENTE CONTA_CORRENTE_FORNECEDOR_FAV, FAV.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_FAV
  FROM KORVA_FIN.TITULO_PAGAR T
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = NVL(T.CODIGO_FAVORECIDO, T.CODIGO_FORNECEDOR)
  LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = FAV.CODIGO_BANCO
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
    // The band callback counts from here; without the reset its second-band test would match only
    // once in a whole run.
    ppProtocolo.PageHeader().SetBeforePrint([this](bool&) { bandasNaPagina_ = 0; });

    auto& banda = ppProtocolo.Detail();
    banda.SetHeightMm(94.742);
    auto& titulo = banda.Add<Label>(QStringLiteral("Protocolo de Pagamento"), 0, 2);
    titulo.SetAlignment(Alignment::Centre);
    titulo.SetAlignToBand(true);
    titulo.SetFontSize(12);
    titulo.SetBold(true);

    // Puts the caption at esquerda and the value 28 to its right, so column 100 has its values at
    // 128. The value element is returned for callers that attach a formatter or keep its pointer.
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
    banda.Add<DataText>(QStringLiteral("FANTASIA_FORNECEDOR"), 28, 28, 62, 4);
    banda.Add<DataText>(QStringLiteral("ENDERECO_FORNECEDOR1"), 28, 32, 62, 4);
    banda.Add<DataText>(QStringLiteral("ENDERECO_FORNECEDOR2"), 28, 36, 62, 4);
    linha("Chave:", "CHAVE", 100, 30);
    titulo_ = &linha("Título:", "TITULO", 100, 36);
    nota_ = &linha("Nota Entrada:", "NOTA_ENTRADA", 0, 42);
    linha("Data Entrada:", "DATA_ENTRADA_NOTA", 100, 42);
    linha("Categoria:", "CATEGORIA_NOTA", 0, 48);
    linha("Valor Nota:", "VALOR_NOTA", 100, 48).SetFormatter(Dinheiro);
    linha("Número Boleto:", "NUMERO_TITULO_BANCO", 0, 54);
    // Has no caption: the amount sits at 128, in the value column of the right-hand fields,
    // directly under the invoice value.
    auto& valor = banda.Add<DataText>(QStringLiteral("VALOR_TITULO"), 128, 54, 62, 5);
    valor.SetFormatter(Dinheiro);
    valor.SetBold(true);
    banda.Add<Label>(QStringLiteral("Observações"), 0, 60).SetBold(true);
    auto& observacao = banda.Add<DataText>(QStringLiteral("OBSERVACAO"), 0, 65, 190, 10);
    observacao.SetWordWrap(true);
    // The payee: its salesman, and its bank account when it has a bank.
    auto& rotuloVendedor = banda.Add<Label>(QStringLiteral("Vendedor:"), 0, 75);
    rotuloVendedor.SetBold(true);
    vendedor_ = {&rotuloVendedor, &banda.Add<DataText>(QStringLiteral("NOME_VENDEDOR_FAV"), 28, 75, 62, 4)};
    // Works like linha with a narrower gap and collects both elements in contaBancaria_, so that
    // the band callback can switch the whole region at once.
    auto bancario = [&](const char* rotulo, const char* campo, double esquerda, double topo, double largura) {
        auto& legenda = banda.Add<Label>(QString::fromUtf8(rotulo), esquerda, topo);
        legenda.SetBold(true);
        contaBancaria_.push_back(&legenda);
        contaBancaria_.push_back(&banda.Add<DataText>(QLatin1String(campo), esquerda + 16, topo, largura, 4));
    };
    bancario("Banco:", "BANCO_FAV", 100, 75, 74);
    bancario("Agência:", "CODIGO_AGENCIA_FAV", 0, 79.5, 20);
    bancario("Dígito:", "DIGITO_AGENCIA_FAV", 40, 79.5, 8);
    bancario("Conta:", "CONTA_CORRENTE_FORNECEDOR_FAV", 70, 79.5, 30);
    bancario("Dígito:", "DIGITO_CONTA_CORRENTE_FAV", 120, 79.5, 8);
    // The signature lines are 50 wide and each caption starts 15 further in, so Autorização sits
    // at 20 under a line running from 5 to 55.
    for (auto [rotulo, esquerda] : {std::pair{"Autorização", 5.0}, {"Conferência", 70.0}, {"Recepção", 135.0}}) {
        banda.Add<ShapeElement>(ShapeKind::HorizontalLine, esquerda, 84, 50, 1);
        banda.Add<Label>(QString::fromUtf8(rotulo), esquerda + 15, 85);
    }
    separador_ = &banda.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 93, ppProtocolo.Page().BandWidthMm(), 1);
    banda.SetBeforePrint([this](bool&) {
        // Counting comes before the test: the first band of a page sees 1, the second sees 2 and
        // prints without its line.
        ++bandasNaPagina_;
        separador_->SetEnabled(bandasNaPagina_ != 2);
        // The same elements serve all rows, so visibility is set both ways for each band; setting
        // it only to false would keep them hidden for later payees.
        const bool comVendedor = !Q_Protocolo.FieldByName(QStringLiteral("NOME_VENDEDOR_FAV"))->AsString().isEmpty();
        for (Element* e : vendedor_)
            e->SetEnabled(comVendedor);
        const bool comBanco = !Q_Protocolo.FieldByName(QStringLiteral("BANCO_FAV"))->AsString().isEmpty();
        for (Element* e : contaBancaria_)
            e->SetEnabled(comBanco);
        if (numeracaoCarimbada_) {
            nota_->SetFormatter([](const QVariant& v) {
                return AplicaMascara(v.toString(), QStringLiteral("000-###-#######"), u'_');
            });
            titulo_->SetFormatter([](const QVariant& v) {
                return AplicaMascara(v.toString(), QStringLiteral("000-###-#######-#"), u' ');
            });
        } else {
            // Empty formatters clear the masks left by an earlier printing, as the same elements
            // serve after a new Abre.
            nota_->SetFormatter({});
            titulo_->SetFormatter({});
        }
    });
}

}  // namespace korva::nota_entrada

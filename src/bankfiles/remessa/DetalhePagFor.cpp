/*
 * Builds the 500-position detail record of one payment item from left to right. Resolve fetches
 * the column pointers once, and Detalhe then reads through them whatever row the dataset stands
 * on, so the caller moves the dataset and calls again. Three helpers fill the parts that vary by
 * payee or modality, and the payment amount goes back to the caller through a reference for its
 * totals.
 */
#include "src/bankfiles/remessa/DetalhePagFor.h"

#include "platform/db/DataSet.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Texto.h"

namespace korva::remessa::pagfor {

// Detalhe does not make this test itself: a modality outside the list would still produce a
// record, with the account and the complement left empty. The caller has to ask first.
bool ModalidadeConhecida(const QString& modalidade)
{
    return Em(modalidade, {"01", "02", "03", "05", "07", "08", "30", "31"});
}

CamposDetalhe CamposDetalhe::Resolve(const platform::db::DataSet& itens)
{
    const auto f = [&](const char* nome) -> F { return itens.FieldByName(QString::fromLatin1(nome)); };
    // The braces fill Ajustes, the first member, from the same dataset and leave the other
    // pointers null until they are assigned below. A new column needs both a member and a line
    // here, or Detalhe would read through a null pointer.
    CamposDetalhe c{CamposAjusteTitulo(itens)};
    c.Tipo = f("TIPO");
    c.SequencialItem = f("SEQUENCIAL_ITEM_PAGAMENTO");
    c.Modalidade = f("MODALIDADE_PAGAMENTO");
    c.TipoDocumento = f("TIPO_DOCUMENTO");
    c.NumeroTitulo = f("NUMERO_TITULO");
    c.Origem = f("ORIGEM");
    c.TipoPessoa = f("TIPO_PESSOA");
    c.CgcFornecedor = f("CGC_FORNECEDOR");
    c.CpfFornecedor = f("CPF_FORNECEDOR");
    c.RazaoFornecedor = f("RAZAO_SOCIAL_FORNECEDOR");
    c.EnderecoFornecedor = f("ENDERECO_FORNECEDOR");
    c.CepFornecedor = f("CEP_FORNECEDOR");
    c.RazaoFavorecido = f("RAZAO_SOCIAL_FAVORECIDO");
    c.TipoPessoaFavorecido = f("TIPO_PESSOA_FAVORECIDO");
    c.CnpjFavorecido = f("CNPJ_FAVORECIDO");
    c.CpfFavorecido = f("CPF_FAVORECIDO");
    c.BancoFornecedor = f("CODIGO_BANCO_FORNECEDOR");
    c.Agencia = f("CODIGO_AGENCIA_FORNECEDOR");
    c.DigitoAgencia = f("DIGITO_AGENCIA_FORNECEDOR");
    c.Conta = f("CONTA_CORRENTE");
    c.DigitoConta = f("DIGITO_CONTA_CORRENTE");
    c.TipoConta = f("TIPO_CONTA");
    c.TipoContaTitulo = f("TIPO_CONTA_TITULO_PAGAR");
    c.Finalidade = f("FINALIDADE_DOC");
    c.Carteira = f("CARTEIRA");
    c.NossoNumero = f("NOSSO_NUMERO");
    c.CampoLivre = f("CAMPO_LIVRE");
    c.DigitoCodigoBarra = f("DIGITO_CODIGO_BARRA");
    c.CodigoIndice = f("CODIGO_INDICE");
    c.FatorVencimento = f("FATOR_VENCIMENTO");
    c.Moeda = f("MOEDA");
    c.ReconhecimentoDivida = f("RECONHECIMENTO_DIVIDA");
    c.MotivoAlegacao = f("CODIGO_MOTIVO_ALEGACAO");
    c.CodigoRastreamento = f("CODIGO_RASTREAMENTO");
    c.DataVencimento = f("DATA_VENCIMENTO");
    c.DataEmissao = f("DATA_EMISSAO");
    c.DataDesconto = f("DATA_DESCONTO");
    c.ValorBruto = f("VALOR_BRUTO");
    c.ValorDocumento = f("VALOR_DOCUMENTO");
    c.Instrucao = f("INSTRUCAO");
    c.HoraConsultaSaldo = f("HORA_CONSULTA_SALDO");
    return c;
}

namespace {

// Positions 2-47: the payee set on the title, else the supplier.
void Favorecido(RegistroRemessa& r, const CamposDetalhe& c, bool favorecido)
{
    const QString tipo = (favorecido ? c.TipoPessoaFavorecido : c.TipoPessoa)->AsString();
    const bool pessoaFisica = tipo == QStringLiteral("F");
    // Whatever is not "F", an empty type included, is written as a company. The three fields take
    // 1 + 15 + 30 = 46 positions, which is 2 to 47.
    r.N(pessoaFisica ? QStringLiteral("1") : QStringLiteral("2"), 1);
    if (pessoaFisica)
        r.N((favorecido ? c.CpfFavorecido : c.CpfFornecedor)->AsString(), 15);
    else
        r.N(FormataNumero15((favorecido ? c.CnpjFavorecido : c.CgcFornecedor)->AsString()), 15);
    r.A(MaiusculoSemAcento(Copia((favorecido ? c.RazaoFavorecido : c.RazaoFornecedor)->AsString(), 1, 30)), 30);
}

// Positions 99-119 by modality.
void Conta(RegistroRemessa& r, const CamposDetalhe& c, const QString& modalidade, bool boletoBradesco)
{
    if (Em(modalidade, {"01", "03", "05", "07", "08"}) || boletoBradesco) {
        // Each branch fills 5 + 1 + 13 + 2 = 21 positions. The account digit is padded before it
        // is cut to two: "7" becomes "7" and a blank, and an empty digit becomes two blanks.
        r.N(c.Agencia->AsString(), 5)
            .A(c.DigitoAgencia->AsString(), 1)
            .N(c.Conta->AsString(), 13)
            .A(Copia(c.DigitoConta->AsString().trimmed() + QStringLiteral("  "), 1, 2), 2);
    } else if (modalidade == QStringLiteral("02")) {
        // This modality carries the agency but no account, and its agency digit goes in as a
        // number, not as text.
        r.N(c.Agencia->AsString(), 5).N(c.DigitoAgencia->AsString(), 1).N(QString(), 13).X(2);
    } else {
        r.N(QString(), 5).X(1).N(QString(), 13).X(2);
    }
}

// Positions 374-413 by modality.
QString InformacaoComplementar(const CamposDetalhe& c, const QString& modalidade, bool bradesco)
{
    // A record of its own, whose text the detail then takes as one field. Each branch must add up
    // to 40, for instance 1 + 6 + 2 + 2 + 29 or 25 + 1 + 1 + 13.
    RegistroRemessa r;
    if (modalidade == QStringLiteral("02")) {
        r.A(Copia(SemAcentoMaiusculo(c.Instrucao->AsString()), 1, 40), 40);
    } else if (Em(modalidade, {"03", "07", "08"})) {
        r.A(Copia(SemAcentoMaiusculo(c.CampoLivre->AsString()), 1, 1), 1)
            .N(QStringLiteral("000000"), 6)
            .N(c.Finalidade->AsString(), 2)
            .N(c.TipoContaTitulo->AsString(), 2)
            .X(29);
    } else if (modalidade == QStringLiteral("31")) {
        r.A(MaiusculasAscii(Copia(c.CampoLivre->AsString(), 1, 25)), 25)
            .A(Copia(c.DigitoCodigoBarra->AsString(), 1, 1), 1)
            .A(Copia(c.CodigoIndice->AsString(), 1, 1), 1)
            .X(13);
    } else if (modalidade == QStringLiteral("30") && !bradesco) {
        r.A(Copia(SemAcentoMaiusculo(c.CampoLivre->AsString()), 1, 25), 25)
            .A(Copia(c.DigitoCodigoBarra->AsString(), 1, 1), 1)
            .A(Copia(c.Moeda->AsString(), 1, 1), 1)
            .A(c.ReconhecimentoDivida->AsString(), 2)
            .A(c.MotivoAlegacao->AsString(), 4)
            .X(7);
    } else {
        // Besides 01 and 05, modality 30 ends here when the supplier's bank is Bradesco.
        r.X(40);
    }
    return r.Texto();
}

}  // namespace

QString Detalhe(const CamposDetalhe& c, const ContextoDetalhe& contexto, std::int64_t& pagamento)
{
    const QString modalidade = c.Modalidade->AsString();
    const bool titulo = c.Tipo->AsString() == QStringLiteral("D");
    // Compared as a number, so "237" and "0237" both match, while an empty or non-numeric code
    // turns into 0 and counts as another bank.
    const bool bradesco = c.BancoFornecedor->AsString().trimmed().toInt() == 237;
    const bool boleto = modalidade == QStringLiteral("31");
    const bool boletoBradesco = boleto && bradesco;
    const bool favorecido = !Vazio(c.RazaoFavorecido->AsString());

    const platform::Decimal bruto = ValorDoCampo(*c.ValorBruto);
    const std::int64_t valorDocumento = CentavosDoCampo(*c.ValorDocumento);
    platform::Decimal acrescimos;
    platform::Decimal deducoes;
    // Items that are not titles have no adjustments, and neither has a modality 31 title without a
    // document value. For these the discount and addition fields stay at their initial value.
    if (titulo && !(boleto && valorDocumento == 0)) {
        const AjustesTitulo ajustes = CalculaAjustesTitulo(DadosAjusteDoItem(c.Ajustes), contexto.DataPagamento, contexto.Hoje);
        acrescimos = ajustes.Acrescimos();
        deducoes = ajustes.Deducoes();
    }
    // The gross is what gets paid, and the document value is worked back from it. With a gross of
    // 105.00, additions of 10.00 and deductions of 5.00 the document is 100.00, and 100.00 - 5.00
    // + 10.00 gives 105.00 again. Modality 31 takes the stored document value as it is, and an
    // item that is not a title writes 0.
    pagamento = bruto.ToCents();
    std::int64_t documento = 0;
    if (titulo)
        documento = boleto ? valorDocumento : (bruto - acrescimos + deducoes).ToCents();

    // May be empty. If there are deductions all the same, the record below puts the due date in
    // its place, so that the discount goes with a date.
    const QString dataDesconto = c.DataDesconto->AsString();
    QString documentoTipo;
    if (!titulo)
        documentoTipo = QStringLiteral("01");
    else if (modalidade != QStringLiteral("01"))
        documentoTipo = QStringLiteral("04");
    else
        documentoTipo = c.TipoDocumento->AsString();
    // The number field at 252 to 261 is filled for these titles alone. The title's number also
    // goes, for every item, into the 35 positions from 416.
    const bool numeroDocumento =
        titulo && modalidade == QStringLiteral("01") && Em(c.TipoDocumento->AsString(), {"01", "03"});

    // Positions follow from the widths added so far, with no offsets written down. Changing one
    // width moves all that comes after it, so another field has to make up for it to keep the
    // total at 500.
    RegistroRemessa r;
    r.N(QStringLiteral("1"), 1);
    Favorecido(r, c, favorecido);
    // The address and postal code on hand are the supplier's, so they are left out when the title
    // names another payee.
    if (favorecido)
        r.X(40).N(QStringLiteral("00000000"), 8);
    else
        r.A(Copia(SemAcentoMaiusculo(c.EnderecoFornecedor->AsString()), 1, 40), 40)
            .N(Copia(FormataNumero8Digitos(c.CepFornecedor->AsString()), 1, 8), 8);
    // These modalities carry Bradesco's own code whatever bank the supplier has.
    if (Em(modalidade, {"01", "02", "05"}))
        r.N(QStringLiteral("237"), 3);
    else
        r.N(c.BancoFornecedor->AsString(), 3);
    Conta(r, c, modalidade, boletoBradesco);
    // The item's identification in the file: type and sequence joined, as in "D" and "123" giving
    // "D123", or the tracking code for modality 30.
    r.A(modalidade == QStringLiteral("30") ? c.CodigoRastreamento->AsString().trimmed()
                                           : (c.Tipo->AsString() + c.SequencialItem->AsString()).trimmed(),
        16)
        .N(boletoBradesco ? c.Carteira->AsString() : QString(), 3)
        .N(boletoBradesco ? c.NossoNumero->AsString() : QString(), 12)
        .X(15)
        .N(c.DataVencimento->AsString(), 8)
        .N(c.DataEmissao->AsString(), 8)
        .N(dataDesconto.isEmpty() && deducoes.Sign() > 0 ? c.DataVencimento->AsString() : dataDesconto, 8)
        .N(QStringLiteral("0"), 1)
        .N(boleto ? c.FatorVencimento->AsString() : QString(), 4)
        .N(FormataCentavos(documento, 10), 10)
        .N(FormataCentavos(pagamento, 15), 15)
        .N(FormataCentavos(deducoes.ToCents(), 15), 15)
        .N(FormataCentavos(acrescimos.ToCents(), 15), 15)
        .N(documentoTipo, 2)
        .N(numeroDocumento ? RemoveAcentos(Copia(NumeroTituloSemSeparadores(c.NumeroTitulo->AsString()), 1, 10))
                           : QString(),
           10)
        .X(2)
        .N(modalidade, 2)
        .N(contexto.DataPagamentoArquivo, 8)
        .X(3)
        .N(QStringLiteral("01"), 2)
        .X(10)
        .N(modalidade == QStringLiteral("30") ? QStringLiteral("5") : QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .A(c.HoraConsultaSaldo->AsString(), 4)
        .X(78)
        .A(InformacaoComplementar(c, modalidade, bradesco), 40)
        .N(QStringLiteral("00"), 2)
        .A(RemoveAcentos(c.NumeroTitulo->AsString()).trimmed(), 35)
        .X(22)
        .N(c.Origem->AsString() == QStringLiteral("L") ? QStringLiteral("00298") : QStringLiteral("00000"), 5)
        .X(1)
        .N(Em(modalidade, {"01", "05"}) ? c.TipoConta->AsString() : QStringLiteral("0"), 1)
        .N(contexto.ContaComplementar, 7)
        .X(8)
        .N(QString::number(contexto.Sequencia), 6);
    return r.Texto();
}

}  // namespace korva::remessa::pagfor

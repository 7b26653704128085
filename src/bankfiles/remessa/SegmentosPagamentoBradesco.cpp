/*
 * Builds the payment segments A, B, J and J-52 of bank 237's CNAB 240 file, each returned as one
 * 240-character text. CamposItem::Resolve looks up the item's columns, and the segment functions
 * combine them with the lot number, sequence, payment date and computed amounts in ItemEmGravacao.
 * They write nothing and do not change the item, so the caller has to store each text and advance
 * Sequencia before asking for the next one. The Pix modalities 45 and 47 change the contents of
 * all four segments but not their length.
 */
#include "src/bankfiles/remessa/ItemBradescoCNAB240.h"

#include "platform/db/DataSet.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Texto.h"

namespace korva::remessa::bradesco240 {

CamposItem CamposItem::Resolve(const platform::db::DataSet& itens)
{
    const auto f = [&](const char* nome) -> F { return itens.FieldByName(QString::fromLatin1(nome)); };
    // The segment functions follow these members without testing them, so the columns they use
    // have to be in the item query. A member added to the struct but not assigned here keeps its
    // empty starting value.
    CamposItem c{};
    c.Valores = CamposValoresItem::Resolve(itens);
    c.Tipo = f("TIPO");
    c.SequencialItem = f("SEQUENCIAL_ITEM_PAGAMENTO");
    c.Modalidade = f("MODALIDADE_PAGAMENTO");
    c.Finalidade = f("FINALIDADE_DOC");
    c.NumeroTitulo = f("NUMERO_TITULO");
    c.BancoFornecedor = f("CODIGO_BANCO_FORNECEDOR");
    c.AgenciaFornecedor = f("CODIGO_AGENCIA_FORNECEDOR");
    c.DigitoAgenciaFornecedor = f("DIGITO_AGENCIA_FORNECEDOR");
    c.ContaCorrente = f("CONTA_CORRENTE");
    c.DigitoContaCorrente = f("DIGITO_CONTA_CORRENTE");
    c.TipoContaTitulo = f("TIPO_CONTA_TITULO_PAGAR");
    c.RazaoFavorecido = f("RAZAO_SOCIAL_FAVORECIDO");
    c.TipoPessoaFavorecido = f("TIPO_PESSOA_FAVORECIDO");
    c.CnpjFavorecido = f("CNPJ_FAVORECIDO");
    c.EnderecoFornecedor = f("ENDERECO_FORNECEDOR");
    c.BairroFornecedor = f("BAIRRO_FORNECEDOR");
    c.CidadeFornecedor = f("CIDADE_FORNECEDOR");
    c.CepFornecedor = f("CEP_FORNECEDOR");
    c.UfFornecedor = f("UF_FORNECEDOR");
    c.VencimentoSemFormato = f("DATA_VENCIMENTO_SEM_FORMATO");
    c.ValorDocumento = f("VALOR_DOCUMENTO");
    c.InformacaoPix = f("INFORMACAO_PIX");
    c.TipoChave = f("TIPO_CHAVE");
    c.ChavePix = f("CHAVE_PIX");
    c.PixQrcode = f("PIX_QRCODE");
    c.NossoNumero = f("NOSSO_NUMERO");
    c.CampoLivre = f("CAMPO_LIVRE");
    c.DigitoCodigoBarra = f("DIGITO_CODIGO_BARRA");
    c.CodigoIndice = f("CODIGO_INDICE");
    c.FatorVencimento = f("FATOR_VENCIMENTO");
    c.TipoPessoaPagador = f("TIPO_PESSOA_PAGADOR");
    c.CnpjCpfPagador = f("CNPJ_CPF_PAGADOR");
    c.RazaoPagador = f("RAZAO_SOCIAL_PAGADOR");
    c.TipoPessoaSacador = f("TIPO_PESSOA_SACADOR");
    c.CnpjCpfSacador = f("CNPJ_CPF_SACADOR");
    c.RazaoSacador = f("RAZAO_SOCIAL_SACADOR");
    c.NomeContribuinte = f("NOME_CONTRIBUINTE");
    c.CodigoReceita = f("CODIGO_RECEITA_TRIBUTO");
    c.TipoContribuinte = f("TIPO_CONTRIBUINTE");
    c.IdContribuinte = f("ID_CONTRIBUINTE");
    c.Exercicio = f("EXERCICIO");
    c.NumeroReferencia = f("NUMERO_REFERENCIA_TRIBUTO");
    c.InscricaoEstadual = f("INSCRICAO_ESTADUAL_TRIBUTO");
    c.DividaAtiva = f("CODIGO_DIVIDA_ATIVA");
    c.ParcelaNotificacao = f("NUMERO_PARCELA_NOTIFICACAO");
    c.ReceitaBruta = f("VALOR_RECEITA_BRUTA_ACUMULADA");
    c.OutrasEntidades = f("VALOR_OUTRAS_ENTIDADES");
    c.CodigoBarraBoleto = f("CODIGO_BARRA_BOLETO");
    c.VencimentoBoleto = f("DATA_VENCIMENTO_BOLETO");
    c.PagamentoBoleto = f("DATA_PAGAMENTO_BOLETO");
    c.PagamentoFgts = f("PAGAMENTO_FGTS");
    c.IdFgts = f("ID_FGTS");
    c.NumeroLacre = f("NUMERO_LACRE_CONECT_SOCIAL");
    c.DigitoLacre = f("DIGITO_LACRE_CONECT_SOCIAL");
    return c;
}

// The reference written in segments A and J, 20 positions wide. Only the joined text is trimmed,
// so a space between the two parts stays: "A" and "12" give "A12", but "A " and "12" give "A 12".
QString ItemEmGravacao::Referencia() const
{
    return (Campos.Tipo->AsString() + Campos.SequencialItem->AsString()).trimmed();
}

// Positions 1-14: bank 3, lot 4, record type 1, sequence 5, letter 1. The segment bodies supply
// the other 226. Sequencia is read at the time of the call, so it must already hold this record's
// number.
QString ItemEmGravacao::Inicio(QChar letra) const
{
    RegistroRemessa r;
    r.N(QStringLiteral("237"), 3).N(NumeroLote, 4).N(QStringLiteral("3"), 1).N(QString::number(Sequencia), 5).A(letra, 1);
    return r.Texto();
}

bool Pix(const QString& modalidade) { return Em(modalidade, {"45", "47"}); }

// Positions 18-20 of segment A. Pix is decided first, whatever the payee's bank. With modality 41,
// a payee at bank 001 gives 018 and one at bank 237 gives 000; modalities not named here give 000
// as well. Amounts play no part.
QString CodigoCompensacao(const QString& bancoFornecedor, const QString& modalidade)
{
    if (Pix(modalidade))
        return QStringLiteral("009");
    // The comparison is numeric, so "0237" also counts as 237. An empty or non-numeric code
    // becomes 0 and is treated as another bank.
    if (bancoFornecedor.trimmed().toInt() != 237) {
        if (modalidade == QStringLiteral("03"))
            return QStringLiteral("700");
        if (Em(modalidade, {"41", "43", "44"}))
            return QStringLiteral("018");
    }
    return QStringLiteral("000");
}

namespace {

QString Data(const QDate& data) { return DataDDMMAAAA(data); }

}  // namespace

QString SegmentoA(const ItemEmGravacao& item)
{
    const CamposItem& c = item.Campos;
    const QString& modalidade = item.Modalidade;
    const bool pix = Pix(modalidade);
    const bool ted = Em(modalidade, {"41", "43", "44"});
    const QString finalidade = c.Finalidade->AsString();
    const QString digitoConta = c.DigitoContaCorrente->AsString().trimmed();

    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .N(CodigoCompensacao(c.BancoFornecedor->AsString(), modalidade), 3);
    // The 23 blanks cover positions 21-43, the same as the account fields of the other branch (3 +
    // 5 + 1 + 12 + 1 + 1), so the payee's name starts at 44 either way.
    if (pix) {
        r.X(23);
    } else {
        r.N(c.BancoFornecedor->AsString(), 3)
            .N(c.AgenciaFornecedor->AsString(), 5)
            .A(Copia(c.DigitoAgenciaFornecedor->AsString(), 1, 1), 1)
            .N(c.ContaCorrente->AsString(), 12)
            .A(Copia(digitoConta, 1, 1), 1)
            .A(Copia(digitoConta, 2, 1), 1);
    }
    r.A(MaiusculoSemAcento(Copia(c.RazaoFavorecido->AsString(), 1, 30)), 30)
        .A(item.Referencia(), 20)
        .N(Data(item.DataPagamento), 8)
        .A(QStringLiteral("BRL"), 3)
        .N(QString(), 15)
        .N(FormataCentavos(item.Valores.Bruto, 15), 15)
        .X(20)
        .N(QString(), 8)
        .N(QString(), 15)
        .A(pix ? c.InformacaoPix->AsString() : QString(), 40);
    // FINALIDADE_DOC serves two fields: modality 03 puts it in positions 218-219, and 41, 43 and
    // 44 put it in 220-224. The field not used is still filled with blanks to keep the later
    // positions in place.
    if (modalidade == QStringLiteral("03"))
        r.N(finalidade, 2);
    else
        r.X(2);
    if (ted)
        r.N(finalidade, 5);
    else
        r.X(5);
    // Account types 02 and 12 give PP; any other value, an empty one included, gives CC.
    if (modalidade == QStringLiteral("03") || ted)
        r.A(Em(c.TipoContaTitulo->AsString(), {"02", "12"}) ? QStringLiteral("PP") : QStringLiteral("CC"), 2);
    else
        r.X(2);
    r.X(3).N(QStringLiteral("0"), 1).X(10);
    return item.Inicio(u'A') + r.Texto();
}

QString SegmentoB(const ItemEmGravacao& item)
{
    const CamposItem& c = item.Campos;
    RegistroRemessa r;
    // The Pix form has its own layout from position 33 on, without amounts or due date: 3 + 1 + 14
    // + 30 + 65 + 99 + 14 = 226. The key stands in positions 128-226.
    if (Pix(item.Modalidade)) {
        r.A(c.TipoChave->AsString(), 3)
            .N(PessoaFisicaOuJuridica(c.TipoPessoaFavorecido->AsString()), 1)
            .N(Copia(SomenteNumeros(c.CnpjFavorecido->AsString()), 1, 14), 14);
        // Positions 33-62 hold the QR code text for 47 and the payee's address for 45.
        if (item.Modalidade == QStringLiteral("47"))
            r.A(c.PixQrcode->AsString(), 30);
        else
            r.A(Copia(SemAcentoMaiusculo(c.EnderecoFornecedor->AsString()), 1, 30), 30);
        r.A(c.InformacaoPix->AsString(), 65).A(c.ChavePix->AsString(), 99).X(14);
        return item.Inicio(u'B') + r.Texto();
    }
    // Brought to eight digits so that the cuts at 1 and 6 below separate the five-digit part from
    // the three-digit suffix.
    const QString cep = FormataNumero8Digitos(c.CepFornecedor->AsString());
    r.X(3)
        .N(PessoaFisicaOuJuridica(c.TipoPessoaFavorecido->AsString()), 1)
        .N(Copia(SomenteNumeros(c.CnpjFavorecido->AsString()), 1, 14), 14)
        .A(Copia(SemAcentoMaiusculo(c.EnderecoFornecedor->AsString()), 1, 30), 30)
        .X(5)
        .X(15)
        .A(Copia(SemAcentoMaiusculo(c.BairroFornecedor->AsString()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(c.CidadeFornecedor->AsString()), 1, 20), 20)
        .N(Copia(cep, 1, 5), 5)
        .A(Copia(cep, 6, 3), 3)
        .A(MaiusculasAscii(c.UfFornecedor->AsString()), 2)
        .N(Data(DataDoCampo(*c.VencimentoSemFormato)), 8)
        .N(FormataCentavos(item.Valores.Bruto, 15), 15)
        .N(FormataCentavos(item.Valores.Abatimento, 15), 15)
        .N(FormataCentavos(item.Valores.Deducoes, 15), 15)
        .N(FormataCentavos(item.Valores.Mora, 15), 15)
        .N(QString(), 15)
        .X(15)
        .N(QStringLiteral("0"), 1)
        .X(14);
    return item.Inicio(u'B') + r.Texto();
}

QString SegmentoJ(const ItemEmGravacao& item)
{
    const CamposItem& c = item.Campos;
    QString barras;
    // A Pix payment has no boleto bar code, so the 44 positions are filled with zeros; for 47 the
    // QR code text goes into segment J-52.
    if (Pix(item.Modalidade)) {
        barras = QString(44, u'0');
    } else {
        PartesCodigoBarras partes;
        partes.Banco = c.BancoFornecedor->AsString();
        partes.Digito = c.DigitoCodigoBarra->AsString();
        partes.Fator = c.FatorVencimento->AsString();
        partes.CampoLivre = c.CampoLivre->AsString();
        partes.ValorDocumento = CentavosDoCampo(*c.ValorDocumento);
        partes.ValorBruto = item.Valores.Bruto;
        // The same column supplies the due date written in the record below, so a bar code that is
        // rebuilt from the date agrees with it. Segment B takes its due date from
        // VencimentoSemFormato instead.
        partes.Vencimento = DataDoCampo(*c.Valores.DataVencimentoOriginal);
        barras = CodigoBarrasBoleto(partes);
    }
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .N(barras, 44)
        .A(MaiusculoSemAcento(Copia(c.RazaoFavorecido->AsString(), 1, 30)), 30)
        .N(Data(DataDoCampo(*c.Valores.DataVencimentoOriginal)), 8)
        .N(FormataCentavos(item.Valores.Nominal, 15), 15)
        .N(FormataCentavos(item.Valores.Deducoes, 15), 15)
        .N(FormataCentavos(item.Valores.Acrescimos, 15), 15)
        .N(Data(item.DataPagamento), 8)
        .N(FormataCentavos(item.Valores.Bruto, 15), 15)
        .N(QString(), 15)
        .A(item.Referencia(), 20)
        .X(20)
        .N(c.CodigoIndice->AsString(), 2)
        .X(6)
        .X(10);
    return item.Inicio(u'J') + r.Texto();
}

QString SegmentoJ52(const ItemEmGravacao& item)
{
    const CamposItem& c = item.Campos;
    const bool pix = Pix(item.Modalidade);
    const auto nome = [](const platform::db::Field* campo) {
        return Copia(SemAcentoMaiusculo(campo->AsString()), 1, 40);
    };
    RegistroRemessa r;
    // Positions 18-19 hold 52, which marks this second J record. Payer and payee follow in both
    // forms and end at position 131, leaving 109 for the part that depends on the modality.
    r.X(1)
        .N(pix ? QStringLiteral("01") : QStringLiteral("00"), 2)
        .N(QStringLiteral("52"), 2)
        .N(PessoaFisicaOuJuridica(c.TipoPessoaPagador->AsString()), 1)
        .N(Copia(SomenteNumeros(c.CnpjCpfPagador->AsString()), 1, 15), 15)
        .A(nome(c.RazaoPagador), 40)
        .N(PessoaFisicaOuJuridica(c.TipoPessoaFavorecido->AsString()), 1)
        .N(Copia(SomenteNumeros(c.CnpjFavorecido->AsString()), 1, 15), 15)
        .A(nome(c.RazaoFavorecido), 40);
    // 47 has to be tested before the general Pix case, which also accepts it and would leave the
    // QR code and key blank. Each branch fills the same 109 positions: 79 + 30, 109 blanks, or 1 +
    // 15 + 40 + 53.
    if (item.Modalidade == QStringLiteral("47"))
        r.A(c.PixQrcode->AsString(), 79).A(c.ChavePix->AsString(), 30);
    else if (pix)
        r.X(109);
    else
        r.N(PessoaFisicaOuJuridica(c.TipoPessoaSacador->AsString()), 1)
            .N(Copia(SomenteNumeros(c.CnpjCpfSacador->AsString()), 1, 15), 15)
            .A(nome(c.RazaoSacador), 40)
            .X(53);
    return item.Inicio(u'J') + r.Texto();
}

}  // namespace korva::remessa::bradesco240

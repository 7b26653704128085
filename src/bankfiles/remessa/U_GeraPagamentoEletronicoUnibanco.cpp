/*
 * Turns the items of one payment into a file of 320-character lines: a header, one detail per item
 * and a trailer. The entry function hands a LeiauteUnibanco to ExecucaoRemessa; ValidaItem refuses
 * items that Detalhe has no record for, and GravaRegistros walks the item query once, works out
 * the amounts, writes the lines and numbers them with sequencia_. item_ reads the row on which
 * that query stands, so the methods GravaRegistros calls depend on its cursor and on execucao_
 * being set first. The two checks at the end read finished lines back by fixed positions, which
 * have to move together with the layouts in Detalhe.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoUnibanco.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/bankfiles/remessa/TrailersCnab240.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

// FormEnvio is dereferenced twice and FormSenha once without a test, so both pointers, and the
// pointer FormEnvio leads to, must not be null.
void GeraPagamentoEletronicoUnibanco(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                     korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    // A new layout for each call, so the bound columns, the line sequence and validacaoResolvida_
    // start afresh. GravaRegistros keeps a pointer to the run it is given, so leiaute must not be
    // used once that run has ended.
    korva::remessa::LeiauteUnibanco leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

using platform::Decimal;

namespace {

QString Centavos(std::int64_t centavos, int largura = 13) { return FormataCentavos(centavos, largura); }
// Drops the century, characters 5 and 6 of the eight-digit date: 05032024 becomes 050324.
QString DDMMAA(const QDate& data) { return DataDDMMAAAA(data).remove(4, 2); }
// A lone "." counts as not filled in, just like blanks, so it cannot pass for a title or bank
// number in ValidaItem.
bool SemValor(const QString& texto) { return Vazio(texto) || texto.trimmed() == QStringLiteral("."); }

// Digits only, as a number; none for anything else (an empty text is 0).
std::optional<unsigned __int128> Inteiro(const QString& texto)
{
    unsigned __int128 valor = 0;
    for (QChar c : texto) {
        // Only the ASCII digits pass. A space, sign, separator or letter makes the whole text
        // invalid instead of being skipped, so a mistyped account cannot quietly yield another
        // number.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // There is no overflow test: 128 bits hold any number of up to 38 digits, and Detalhe
        // passes 18.
        valor = valor * 10 + (c.unicode() - u'0');
    }
    return valor;
}

QString Texto(unsigned __int128 valor)
{
    QString digitos;
    // The loop body runs once even for 0, which gives "0" and not an empty text.
    do {
        digitos.prepend(QChar(u'0' + int(valor % 10)));
        valor /= 10;
    } while (valor != 0);
    return digitos;
}

}  // namespace

// Worked example: data 040901230000045678, face value 150.00 (15000 cents) and operation 5 give
// 40901230000060678 × 5 = 204506150000303390. An empty part counts as 0, so an empty operation
// makes the result 18 zeros. A negative value gives none.
std::optional<QString> NumeroControleUnibanco(const QString& dadosFavorecido, std::int64_t valorCentavos,
                                              const QString& tipoOperacao)
{
    const auto dados = Inteiro(dadosFavorecido);
    const auto operacao = Inteiro(tipoOperacao);
    if (!dados || !operacao || valorCentavos < 0)
        return std::nullopt;
    const QString resultado = CompletaZerosEsquerda(Texto((*dados + static_cast<unsigned __int128>(valorCentavos)) * *operacao), 18);
    return resultado.right(18);
}

// Amounts of one item in whole cents, each taken once from the exact values.
struct LeiauteUnibanco::Valores {
    // bruto, acrescimos, deducoes and face are rounded separately, while faceExata keeps the
    // unrounded value for the percentage of modality 05.
    std::int64_t bruto = 0;
    std::int64_t acrescimos = 0;
    std::int64_t deducoes = 0;
    std::int64_t face = 0;
    Decimal faceExata;
};

// The codes are compared as two-character text, so "1" is not "01" and callers trim first. Detalhe
// must have a branch for each code listed here: its last branch takes whatever no other names, so
// a code added only to this list would be written with the layout of 31.
bool LeiauteUnibanco::ModalidadeComRegistro(const QString& modalidade)
{
    static const QStringList kModalidades{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                          QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                          QStringLiteral("07"), QStringLiteral("30"), QStringLiteral("31")};
    return kModalidades.contains(modalidade);
}

OpcoesRemessa LeiauteUnibanco::Opcoes() const
{
    OpcoesRemessa opcoes;
    // The payment must have items: an empty one is not written, so no file
    // of a header and a trailer is ever marked as sent.
    opcoes.Variante = VarianteRemessa::A;
    // A chosen name that exists as well is asked for again.
    opcoes.PerguntaAteNomeLivre = true;
    opcoes.Programa = QStringLiteral("PRG #7968");
    opcoes.ValidaCnpjCpf = true;
    opcoes.Modalidade = ModalidadeExigida::Nenhum;
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

void LeiauteUnibanco::ValidaItem(ExecucaoRemessa& execucao)
{
    // The columns are bound on the first item only; they follow the query's cursor, so later calls
    // read their own row. GravaRegistros binds item_ again for its own pass.
    if (!validacaoResolvida_) {
        item_ = ColunasItemRemessa(execucao.Itens());
        validacaoResolvida_ = true;
    }
    const ColunasItemRemessa& i = item_;
    const QString modalidade = i.ModalidadePagamento.Texto().trimmed();
    const QString descricao = i.DescricaoModalidade.Texto();
    const auto rejeita = [&](const QString& mensagem) { execucao.Rejeita(mensagem); };
    // The checks in this block apply to items of type D only. The revenue and modality checks
    // after it apply to every type.
    if (i.Tipo.Texto() == QStringLiteral("D")) {
        // toInt gives 0 for blank or non-numeric text, so a missing bank code counts as a bank
        // other than 409, while "0409" is accepted.
        const bool banco409 = i.CodigoBancoFornecedor.Texto().trimmed().toInt() == 409;
        const QString so409 =
            QStringLiteral("Para esta modalidade ") + descricao + QStringLiteral(" o banco do favorecido deve ser 409-Unibanco!");
        if ((modalidade == QStringLiteral("02") || modalidade == QStringLiteral("03") || modalidade == QStringLiteral("04"))
            && !banco409)
            rejeita(so409);
        if (modalidade == QStringLiteral("02")) {
            const int camara = i.CodigoCompensacao.Texto().trimmed().toInt();
            // Only 5 and 7 pass. A blank chamber reads as 0 and is refused as well.
            if (camara != 5 && camara != 7)
                rejeita(QStringLiteral("Para esta modalidade ") + descricao
                        + QStringLiteral(" deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!"));
        }
        if (modalidade == QStringLiteral("03") && SemValor(i.NumeroTituloBanco.Texto()))
            rejeita(QStringLiteral(
                "É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!"));
        if ((modalidade == QStringLiteral("30") || modalidade == QStringLiteral("31")) && SemValor(i.NossoNumero.Texto()))
            rejeita(QStringLiteral("É necessário informar o \"Nosso Número\" na modalidade de pagamento!"));
        if (modalidade == QStringLiteral("30")) {
            // Detalhe does not write this field for modality 30; it serves here to tell the kind
            // of boleto, a leading 5 sending it to another modality.
            const QString campoLivre = i.CampoLivre.Texto();
            if (campoLivre.isEmpty())
                rejeita(QStringLiteral(
                    "É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"));
            else if (campoLivre.startsWith(u'5'))
                rejeita(QStringLiteral("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é "
                                       "uma cobrança sem registro!"));
        }
        if (modalidade == QStringLiteral("31")) {
            // These five columns feed the 44 bar code positions that Detalhe builds for modality
            // 31. Each one is tested by itself, so the message names the column that is empty.
            const struct {
                const Coluna& coluna;
                const char* nome;
            } exigidas[] = {{i.CodigoBancoFornecedor, "Código Banco Favorecido"},
                            {i.DigitoCodigoBarra, "Dígito do Código de Barra"},
                            {i.FatorVencimento, "Fator de Vencimento"},
                            {i.CampoLivre, "Campo Livre"},
                            {i.ValorDocumento, "Valor Documento"}};
            for (const auto& exigida : exigidas) {
                if (Vazio(exigida.coluna.Texto()))
                    rejeita(QStringLiteral("É necessário informar o \"%1\" na modalidade de pagamento!")
                                .arg(QString::fromUtf8(exigida.nome)));
            }
        }
    }
    // The share of the gross revenue cannot be worked out without it.
    if (modalidade == QStringLiteral("05") && i.ValorReceitaBrutaAcumulada.Valor().IsZero())
        rejeita(QStringLiteral("O item %1 da modalidade 05 não tem a receita bruta acumulada!")
                    .arg(i.SequencialItemPagamento.Texto().trimmed()));
    if (modalidade.isEmpty())
        rejeita(QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
    // An item without a detail record would leave the file short of its total.
    else if (!ModalidadeComRegistro(modalidade))
        rejeita(QStringLiteral("O item %1 tem a modalidade de pagamento %2, que não é gerada no leiaute Unibanco!")
                    .arg(i.SequencialItemPagamento.Texto().trimmed(), modalidade));
}

void LeiauteUnibanco::GravaRegistros(ExecucaoRemessa& execucao)
{
    // execucao_ and parametro_ must be set before GravaHeader, which reads the date and the
    // company's account through them.
    execucao_ = &execucao;
    parametro_ = ColunasParametroRemessa(execucao.Envio().Q_Parametro());
    auto& itens = execucao.Itens();
    item_ = ColunasItemRemessa(itens);
    auto& senha = execucao.Senha();
    auto& estado = execucao.Estado();

    GravaHeader();
    double controle = 1;
    double registros = 0;
    sequencia_ = 1;
    // This counter includes the header and the trailer: it starts at 1 and gains one per item and
    // one at the end, so 3 items leave it at 5.
    estado.QuantidadeTitulosGerados = 1;
    std::int64_t valorTotal = 0;
    std::int64_t valorGerado = 0;
    senha.SetQuantidadeRegistrosControle(controle);
    senha.SetQuantidadeRegistrosGerados(registros);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // The sequence advances for an item even if no detail is written below. The resulting gap
        // would fail QuantidadeUnibancoConfere, so the loop relies on ValidaItem having refused
        // such modalities.
        ++sequencia_;
        senha.SetQuantidadeRegistrosGerados(++registros);
        const ColunasItemRemessa& i = item_;
        Valores v;
        const Decimal bruto = i.ValorBruto.Valor();
        Decimal acrescimos;
        Decimal deducoes;
        // Other types get no adjustments, so their face value equals ValorBruto.
        if (i.Tipo.Texto() == QStringLiteral("D")) {
            const AjustesTitulo a =
                CalculaAjustesTitulo(DadosAjusteDoItem(*i.Ajuste), execucao.DataPagamento(), execucao.Hoje());
            acrescimos = a.Acrescimos();
            deducoes = a.Deducoes();
        }
        v.bruto = bruto.ToCents();
        v.acrescimos = acrescimos.ToCents();
        v.deducoes = deducoes.ToCents();
        // The adjustments are taken back out of ValorBruto: 1050.00 with 60.00 of additions and
        // 10.00 of deductions gives a face value of 1000.00. Cents are taken from this exact
        // result, so face need not equal the same sum made from the three rounded amounts.
        v.faceExata = bruto - acrescimos + deducoes;
        v.face = v.faceExata.ToCents();
        // valorTotal covers every item and is shown in the window; valorGerado covers only the
        // items written and goes into the trailer. Both are summed in whole cents, and the
        // division by 100.0 is for display alone.
        valorTotal += v.face;
        senha.SetValorTotalPagamento(valorTotal / 100.0);
        const QString modalidade = i.ModalidadePagamento.Texto().trimmed();
        if (ModalidadeComRegistro(modalidade)) {
            GravaDetalhe(modalidade, v);
            valorGerado += v.face;
            execucao.DefineValorGerado(valorGerado);
        }
        ++estado.QuantidadeTitulosGerados;
    }
    ++sequencia_;
    ++estado.QuantidadeTitulosGerados;
    senha.SetQuantidadeRegistrosControle(++controle);
    // The number of payments comes from a column of the item query, not from the loop, and
    // QuantidadeUnibancoConfere expects it to equal the number of detail lines. The total is
    // valorGerado, so it matches the face values in the details. The line's own number stands
    // twice, at 21-26 and at 315-320.
    RegistroRemessa r;
    r.A(QStringLiteral("9"), 1)
        .N(Copia(item_.QtdPagamentos.Texto(), 1, 6), 6)
        .N(Centavos(valorGerado), 13)
        .N(QString::number(sequencia_), 6)
        .X(288)
        .N(QString::number(sequencia_), 6);
    execucao.Grava(r.Texto());
}

// Branch, account and digit take 4 + 6 + 1 = 11 characters, the width every caller reserves.
// Longer values are cut from the right, so a seventh account digit would be lost.
QString LeiauteUnibanco::ContaDaEmpresa() const
{
    RegistroRemessa r;
    r.N(Copia(parametro_.CodigoAgencia.Texto(), 1, 4), 4)
        .N(Copia(parametro_.NumeroConta.Texto(), 1, 6), 6)
        .N(Copia(parametro_.DigitoConta.Texto(), 1, 1), 1);
    return r.Texto();
}

void LeiauteUnibanco::GravaHeader()
{
    // The widths add up to 320, with the line number in the last six positions as in all other
    // lines. It is a fixed 000001 because the header is written before sequencia_ is set.
    RegistroRemessa r;
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("1"), 1)
        .A(QStringLiteral("REMESSA"), 7)
        .A(QStringLiteral("08"), 2)
        .A(QStringLiteral("CONTAS A PAGAR"), 14)
        .A(ContaDaEmpresa(), 11)
        .A(MaiusculoSemAcento(Copia(parametro_.RazaoSocialEmpresa.Texto(), 1, 30)), 30)
        .A(QStringLiteral("409UNIBANCO"), 18)
        .N(DDMMAA(execucao_->Hoje()), 6)
        .X(224)
        .A(QStringLiteral("000001"), 6);
    execucao_->Grava(r.Texto());
}

// Uses the same face value that the record carries. A letter or blank in the favoured data or
// operation code, or a negative face value, raises an exception naming the item, so no record is
// written with an invented control number.
QString LeiauteUnibanco::ControleSobre(const QString& dadosFavorecido, const Valores& v) const
{
    const QString operacao = CompletaZerosEsquerda(Copia(item_.CodigoCompensacao.Texto(), 1, 1), 1);
    const auto controle = NumeroControleUnibanco(dadosFavorecido, v.face, operacao);
    if (!controle)
        throw platform::Exception(QStringLiteral("O número de controle do item %1 não pôde ser calculado: \"%2\", \"%3\".")
                                      .arg(item_.SequencialItemPagamento.Texto().trimmed(), dadosFavorecido, operacao));
    return *controle;
}

void LeiauteUnibanco::GravaDetalhe(const QString& modalidade, const Valores& v)
{
    // Detalhe returns 314 characters and the sequence fills 315-320, which completes the 320 of a
    // line.
    execucao_->Grava(Detalhe(modalidade, v) + CompletaZerosEsquerda(QString::number(sequencia_), 6));
}

// Positions 1-314 of the item's detail record.
QString LeiauteUnibanco::Detalhe(const QString& modalidade, const Valores& v) const
{
    const ColunasItemRemessa& i = item_;
    const QDate hoje = execucao_->Hoje();
    const QString dataPagamento = DDMMAA(execucao_->DataPagamento());
    const QString cep = FormataNumero8Digitos(i.CepFornecedor.Texto());
    const QString digitoConta = i.DigitoContaCorrente.Texto();
    const QString compensacao = Copia(i.CodigoCompensacao.Texto(), 1, 1);
    const QString finalidade = Copia(i.FinalidadeDoc.Texto(), 1, 1);
    const QString numeroItem = i.SequencialItemPagamento.Texto().trimmed();
    const QString pessoa = i.TipoPessoaFavorecido.Texto() == QStringLiteral("F") ? QStringLiteral("01") : QStringLiteral("02");
    const QString cnpj = Copia(SomenteNumeros(i.CnpjFavorecido.Texto()), 1, 14);
    const QString favorecido = MaiusculoSemAcento(Copia(i.RazaoSocialFavorecido.Texto(), 1, 30));
    const QString numeroTitulo = Copia(MaiusculoSemAcento(i.NumeroTitulo.Texto()), 1, 15);

    RegistroRemessa r;
    // Modality 30 is the only one with record type 1, and it carries no control number. Its face
    // value ends up at 142-154, not at 55-67, and TotalUnibancoConfere tells the two cases apart
    // by the first character.
    if (modalidade == QStringLiteral("30")) {
        r.A(QStringLiteral("1"), 1)
            .A(ContaDaEmpresa(), 11)
            .A(ContaDaEmpresa(), 11)
            .A(ContaDaEmpresa(), 11)
            .A(QStringLiteral("01"), 2)
            .X(7)
            .N(numeroItem, 25)
            .A(QStringLiteral("14"), 2)
            .A(QStringLiteral("01"), 2)
            .N(Copia(i.NossoNumero.Texto(), 1, 11), 11)
            .N(dataPagamento, 6)
            .N(Copia(Centavos(i.ValorDocumento.Centavos()), 1, 13), 13)
            .N(Centavos(i.ValorMora.Centavos()), 13)
            .N(QString(), 13)
            .N(Centavos(v.deducoes), 13)
            .N(Centavos(v.face), 13)
            .N(Centavos(v.acrescimos), 13)
            .X(147);
        return r.Texto();
    }

    r.A(QStringLiteral("2"), 1).A(ContaDaEmpresa(), 11);
    // Positions 13-50: what the control number takes as the favoured data.
    RegistroRemessa favorecidoDados;
    // Each branch below fills exactly 38 positions and leaves 18 digits here for ControleSobre.
    // Where the record shows the same data, both come from one text, so the control number agrees
    // with what is written.
    QString dadosFavorecido;
    if (modalidade == QStringLiteral("01") || modalidade == QStringLiteral("04")) {
        r.X(17).A(Copia(cep, 6, 3), 3);
        favorecidoDados.N(Copia(i.CodigoBancoFornecedor.Texto(), 1, 4), 4).N(Copia(i.CodigoAgenciaFornecedor.Texto(), 1, 4), 4);
        if (modalidade == QStringLiteral("04"))
            favorecidoDados.N(QString(), 10);
        else if (digitoConta.trimmed().size() < 2)
            favorecidoDados.N(Copia(i.ContaCorrente.Texto(), 1, 10), 10);
        else
            favorecidoDados.N(Copia(i.ContaCorrente.Texto(), 1, 9), 9).N(Copia(digitoConta, 1, 1), 1);
        dadosFavorecido = favorecidoDados.Texto();
        r.A(dadosFavorecido, 18);
    } else if (modalidade == QStringLiteral("02") || modalidade == QStringLiteral("03")) {
        favorecidoDados.N(Copia(i.CodigoBancoFornecedor.Texto(), 1, 4), 4)
            .N(Copia(i.CodigoAgenciaFornecedor.Texto(), 1, 4), 4)
            .N(Copia(i.ContaCorrente.Texto(), 1, 10), 10);
        dadosFavorecido = favorecidoDados.Texto();
        r.X(20).A(dadosFavorecido, 18);
    } else if (modalidade == QStringLiteral("05")) {
        const Decimal receita = i.ValorReceitaBrutaAcumulada.Valor();
        // The share of the revenue in hundredths of a percent: a face value of 250.00 on revenue
        // of 10000.00 gives 250, that is 2.50%. It is rounded to a whole number, exact halves
        // going to the even one, and ToCents() / 100 only turns it into an integer. ValidaItem
        // refuses zero revenue, which would be the divisor here.
        const Decimal percentual = (v.faceExata * 10000).Divide(receita, 0, platform::Rounding::HalfEven);
        r.X(20).N(Centavos(receita.ToCents()), 13).N(QString::number(percentual.ToCents() / 100), 5);
        // The record carries no favoured data of its own.
        dadosFavorecido = QString(18, u'0');
    } else if (modalidade == QStringLiteral("06")) {
        const QString referencia = CompletaZerosEsquerda(Copia(i.NumeroReferenciaTributo.Texto(), 1, 17), 17);
        r.X(20).A(referencia, 17).X(1);
        // The position after the reference counts as 0 to make up 18 digits, so reference 12345
        // enters the control number as 123450.
        dadosFavorecido = referencia + u'0';
    } else if (modalidade == QStringLiteral("07")) {
        r.X(38);
        dadosFavorecido = QString(18, u'0');
    } else {  // 31
        const QString banco = CompletaZerosEsquerda(i.CodigoBancoFornecedor.Texto(), 4);
        r.X(20).A(banco, 4).X(14);
        // The bank code stands in the four leading digits, as in the other layouts: 341 becomes
        // 0341 followed by 14 zeros.
        dadosFavorecido = Copia(banco, 1, 4) + QString(14, u'0');
    }
    // Shared by all type 2 records: 51-54 hold the codes and 55-67 the face value, where
    // TotalUnibancoConfere looks for it.
    r.A(QStringLiteral("4"), 1)
        .A(QStringLiteral("0"), 1)
        .N(compensacao, 1)
        .N(modalidade == QStringLiteral("03") ? QStringLiteral("0") : finalidade, 1)
        .N(Centavos(v.face), 13);

    const bool tributo = modalidade == QStringLiteral("05") || modalidade == QStringLiteral("06")
                         || modalidade == QStringLiteral("07");
    if (tributo) {
        QString tipo;
        if (modalidade == QStringLiteral("05"))
            tipo = QStringLiteral("2");
        else if (modalidade == QStringLiteral("06"))
            tipo = i.TipoContribuinte.Texto() == QStringLiteral("1")   ? QStringLiteral("2")
                   : i.TipoContribuinte.Texto() == QStringLiteral("2") ? QStringLiteral("1")
                                                                       : QStringLiteral("0");
        else
            tipo = Copia(i.TipoDocumento.Texto(), 1, 1);
        r.N(tipo, 1)
            .N(Copia(SomenteNumeros(i.IdContribuinte.Texto()), 1, 14), 14)
            .N(DDMMAA(hoje), 6)
            .N(dataPagamento, 6)
            .A(MaiusculoSemAcento(Copia(i.NomeContribuinte.Texto(), 1, 30)), 30)
            .A(Copia(i.CodigoReceitaTributo.Texto(), 1, 4), 4);
        // Both branches take 119 positions, 129 to 247, so the item number and the control number
        // after them stand at the same place for all three taxes. A width changed in one branch
        // must be made up within it.
        if (modalidade == QStringLiteral("07")) {
            r.N(Copia(i.Exercicio.Texto(), 1, 6), 6)
                .N(Centavos(v.bruto), 13)
                .N(Centavos(v.deducoes), 13)
                .N(Centavos(v.acrescimos), 13)
                .X(61)
                .A(QStringLiteral("14"), 2)
                .A(QStringLiteral("2"), 1)
                .X(10);
        } else {
            r.N(Copia(i.Exercicio.Texto(), 1, 8), 8)
                .N(Centavos(v.face), 13)
                .N(Centavos(i.Multa.Centavos()), 13)
                .N(Centavos(i.ValorMora.Centavos()), 13)
                .X(59)
                .A(QStringLiteral("14"), 2)
                .A(QStringLiteral("1"), 1);
            if (modalidade == QStringLiteral("06"))
                r.X(2).N(FormatDateTime(QStringLiteral("yyyymmdd"), i.DataVencimentoSemFormato.Data()), 8);
            else
                r.X(10);
        }
        r.N(Copia(numeroItem, 1, 11), 11)
            .A(QStringLiteral("01"), 2)
            .X(2)
            .N(ControleSobre(dadosFavorecido, v), 18)
            .X(34);
        return r.Texto();
    }

    r.N(numeroItem, 15).N(DDMMAA(hoje), 6).N(dataPagamento, 6).A(favorecido, 30);
    if (modalidade == QStringLiteral("01") || modalidade == QStringLiteral("04")) {
        r.A(MaiusculoSemAcento(Copia(i.EnderecoFornecedor.Texto(), 1, 30)), 30)
            .A(MaiusculoSemAcento(Copia(i.CidadeFornecedor.Texto(), 1, 15)), 15)
            .A(MaiusculoSemAcento(Copia(i.UfFornecedor.Texto(), 1, 2)), 2)
            .N(Copia(cep, 1, 5), 5);
        // Either way 43 positions are used, 20 + 20 + 3 or one run, which keeps the title number
        // at 220-234.
        if (modalidade == QStringLiteral("01"))
            r.X(20).A(Copia(QStringLiteral("AGENCIA ") + MaiusculoSemAcento(i.NomeBancoFornecedor.Texto()), 1, 20), 20)
                .A(QStringLiteral("000"), 3);
        else
            r.X(43);
        r.A(numeroTitulo, 15).A(QStringLiteral("14"), 2).X(11).N(QString(), 11).A(QStringLiteral("01"), 2);
        if (modalidade == QStringLiteral("01"))
            r.A(QStringLiteral("0"), 1).X(1);
        else
            r.X(2);
        // The control number stands at 263-280 here, as it does in every other type 2 record.
        r.N(ControleSobre(dadosFavorecido, v), 18).N(pessoa, 2).N(cnpj, 14);
        if (modalidade == QStringLiteral("01")) {
            const QString digito = MaiusculoSemAcento(digitoConta);
            r.X(10)
                .N(Copia(cep, 1, 5), 5)
                .X(1)
                .A(Copia(MaiusculoSemAcento(i.DigitoAgenciaFornecedor.Texto()), 1, 1), 1)
                .A(Copia(digito, digitoConta.trimmed().size() < 2 ? 1 : 2, 1), 1);
        } else {
            r.X(18);
        }
        return r.Texto();
    }
    if (modalidade == QStringLiteral("02") || modalidade == QStringLiteral("03")) {
        r.X(95);
        if (modalidade == QStringLiteral("02")) {
            static const QStringList kCodigos{QStringLiteral("00610"), QStringLiteral("00636"), QStringLiteral("00617"),
                                              QStringLiteral("00606")};
            // The purpose 1 to 4 picks the code by position, 1 giving 00610 and 4 giving 00606.
            // Blank or other text reads as 0, fails the range test and leaves the field without a
            // code.
            const int indice = i.FinalidadeDoc.Texto().trimmed().toInt();
            r.A(numeroTitulo, 15)
                .A(QStringLiteral("14"), 2)
                .X(11)
                .N(QString(), 11)
                .A(QStringLiteral("01"), 2)
                .A(QStringLiteral("0"), 1)
                .X(1)
                .N(ControleSobre(dadosFavorecido, v), 18)
                .N(pessoa, 2)
                .N(cnpj, 14)
                .X(10)
                .A(indice >= 1 && indice <= 4 ? kCodigos[indice - 1] : QString(), 5)
                .X(2);
        } else {
            const bool banco409 = i.CodigoBancoFornecedor.Texto().trimmed().toInt() == 409;
            r.N(Copia(SomenteNumeros(RemoveAcentos(i.NumeroTituloBanco.Texto())), 1, 15), 15)
                .A(QStringLiteral("14"), 2)
                .A(banco409 ? QStringLiteral("77445") : QStringLiteral("77500"), 5)
                .N(DDMMAA(i.DataVencimentoOriginal.Data()), 6)
                .N(QString(), 11)
                .A(QStringLiteral("01"), 2)
                .X(2)
                .N(ControleSobre(dadosFavorecido, v), 18)
                .N(Copia(numeroItem, 1, 20), 20)
                .X(13);
        }
        // Both branches above use 94 positions, so this character falls on 314, the last one
        // before the sequence.
        r.A(Copia(MaiusculoSemAcento(digitoConta), 1, 1), 1);
        return r.Texto();
    }
    // 31
    r.N(i.CodigoBancoFornecedor.Texto(), 3)
        .A(QStringLiteral("9"), 1)
        .N(Copia(i.DigitoCodigoBarra.Texto(), 1, 1), 1)
        .N(i.FatorVencimento.Texto(), 4)
        .N(Centavos(i.ValorDocumento.Centavos(), 10), 10)
        .A(SemAcentoMaiusculo(i.CampoLivre.Texto()), 25)
        .X(28)
        .A(Copia(i.NossoNumero.Texto(), 1, 20), 20)
        .X(3)
        .A(numeroTitulo, 15)
        .A(QStringLiteral("14"), 2)
        .X(5)
        .N(DDMMAA(i.DataVencimentoSemFormato.Data()), 6)
        .N(QString(), 11)
        .A(QStringLiteral("01"), 2)
        .X(2)
        .N(ControleSobre(dadosFavorecido, v), 18)
        .N(Copia(i.CodigoAgenciaFornecedor.Texto(), 1, 5), 5)
        .N(Copia(i.ContaCorrente.Texto(), 1, 15), 15)
        .X(14);
    return r.Texto();
}

bool QuantidadeUnibancoConfere(const QList<QByteArray>& linhas)
{
    // A file too short or without a trailer passes here, so that one defect is not reported twice.
    if (linhas.size() < 2 || !linhas.last().startsWith('9'))
        return true;  // the trailer check reports it
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        // A field that cannot be read as a number gives an empty optional, which is unequal to any
        // count, so it fails the check too.
        if (NumeroDoCampo(linhas[i], 315, 6) != i + 1)
            return false;
    }
    const QByteArray& trailer = linhas.last();
    // The trailer counts details at 2-7 and all lines at 21-26: a file of 3 items has 5 lines and
    // must show 3 and 5.
    return NumeroDoCampo(trailer, 2, 6) == linhas.size() - 2 && NumeroDoCampo(trailer, 21, 6) == linhas.size();
}

bool TotalUnibancoConfere(const QList<QByteArray>& linhas)
{
    if (linhas.size() < 2 || !linhas.last().startsWith('9'))
        return true;
    std::int64_t soma = 0;
    // Starts after the header and stops before the trailer, so only details are summed.
    for (qsizetype i = 1; i + 1 < linhas.size(); ++i) {
        const QByteArray& detalhe = linhas[i];
        // The positions mirror Detalhe: 142-154 in a type 1 record and 55-67 in a type 2 record.
        const auto face = detalhe.startsWith('1') ? NumeroDoCampo(detalhe, 142, 13) : NumeroDoCampo(detalhe, 55, 13);
        if (!face)
            return false;
        soma += *face;
    }
    return NumeroDoCampo(linhas.last(), 8, 13) == soma;
}

}  // namespace korva::remessa

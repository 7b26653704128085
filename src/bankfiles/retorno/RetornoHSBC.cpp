/*
 * Turns a CNAB 240 return of bank 399 into rows, one for each A or J detail whose payment number
 * finds an item in contexto. The file is checked first, its header then tells the kind of return,
 * and a single pass keeps the latest batch header in lote for the details under it. PreencheA or
 * PreencheJ fills the row and hands back the payment date field, which decides whether a situation
 * is written. Refusals seen on the way settle whether processing is enabled.
 */
#include "src/bankfiles/retorno/RetornoHSBC.h"

#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/Cnab240.h"
#include "src/bankfiles/retorno/DetalheCnab240.h"

namespace korva::retorno {

namespace {

const QString kMarca = QStringLiteral("/*PRG# 7328*/");

// What a batch header says of the details that follow it.
struct Lote {
    QString tipoServico;
    QString formaLancamento;
    QChar tipo = u'D';  // "T" transfers, "D" electronic payment items
};

// Reads the due date and the returned payment date from the same field, at 94.
cnab240::CampoData PreencheA(const Registro& r, LinhaResultado& linha)
{
    linha.Texto(Coluna::FORNECEDOR, r.Vista(44, 30));
    linha.Numero(Coluna::BANCO, NumeroDoCampo(r, 21, 3));
    linha.Texto(Coluna::AGENCIA, r.Vista(24, 5));
    linha.Numero(Coluna::CONTA_CORRENTE, NumeroDoCampo(r, 30, 12));
    linha.Texto(Coluna::DIGITO_CONTA_CORRENTE, r.Vista(42, 1));
    linha.CampoTotal(FormaCampoTotal::Completo);
    linha.Texto(Coluna::NUMERO_PAGAMENTO, r.Vista(74, 16));
    // The last argument starts right where the eleven positions from 122 end: 122 + 11 = 133.
    const platform::Decimal valor = ValorDoCampo(r, 122, 11, 133);
    linha.Quantia(Coluna::VALOR_DOCUMENTO, valor);
    linha.Quantia(Coluna::VALOR_PAGAMENTO, valor);
    linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(r, 94, FormatoData::DDMMAAAA));
    return {94, r.Vista(94, 8)};
}

// Clears the account columns, since this segment is shown by bank and payee. Unlike PreencheA, the
// due date (92) and the returned payment date (145) are separate fields.
cnab240::CampoData PreencheJ(const Registro& r, LinhaResultado& linha)
{
    linha.Texto(Coluna::FORNECEDOR, r.Vista(62, 30));
    linha.Numero(Coluna::BANCO, NumeroDoCampo(r, 18, 3));
    linha.Limpa(Coluna::AGENCIA);
    linha.Limpa(Coluna::CONTA_CORRENTE);
    linha.Limpa(Coluna::DIGITO_CONTA_CORRENTE);
    linha.CampoTotal(FormaCampoTotal::BancoFornecedor);
    linha.Texto(Coluna::NUMERO_PAGAMENTO, r.Vista(183, 20));
    const platform::Decimal valor = ValorDoCampo(r, 155, 11, 166);
    linha.Quantia(Coluna::VALOR_DOCUMENTO, valor);
    linha.Quantia(Coluna::VALOR_PAGAMENTO, valor);
    linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(r, 92, FormatoData::DDMMAAAA));
    return {145, r.Vista(145, 8)};
}

}  // namespace

ResultadoLeitura LeRetornoHSBC(ContextoLeitura& contexto)
{
    const auto& registros = contexto.arquivo.Registros();
    // Must come before registros.front() below, which is undefined on an empty list.
    if (registros.empty())
        throw ErroArquivoRetorno(QStringLiteral("O arquivo de retorno está vazio: falta o cabeçalho."));
    if (auto recusa = cnab240::ConfereArquivo(contexto.arquivo, QStringLiteral("399")))
        return ResultadoLeitura::Recusado(*recusa);

    ResultadoLeitura resultado = contexto.NovoResultado();
    const int confirmacaoAgendamento = DigitoDoCampo(registros.front(), 181);
    resultado.confirmacaoAgendamento = confirmacaoAgendamento;
    resultado.legenda = confirmacaoAgendamento == 1 ? kLegendaConsistencia : kLegendaPagamentos;

    Lote lote;
    int contador = 0;
    bool recusaVista = false;
    for (size_t i = 1; i < registros.size(); ++i) {
        const Registro& registro = registros[i];
        const QChar tipo = cnab240::Tipo(registro);
        if (tipo == cnab240::kHeaderLote) {
            // These values hold for each detail until the next batch header replaces them.
            lote.tipoServico = NumeroDoCampo(registro, 10, 2);
            lote.formaLancamento = NumeroDoCampo(registro, 12, 2);
            lote.tipo = registro.Campo(10, 2) == QLatin1String("50") ? u'T' : u'D';
            continue;
        }
        const QString segmento = cnab240::Segmento(registro);
        if (tipo != cnab240::kDetalhe || (segmento != u'A' && segmento != u'J'))
            continue;

        std::optional<ItemPagamento> item;
        if (lote.tipo == u'T') {
            if (const auto chave = ChaveNumerica(registro.Campo(74, 16)))
                if (const auto transferencia = contexto.itens.Transferencia(*chave))
                    item = ItemPagamento{*transferencia, QVariant()};
        } else {
            // The same fields that PreencheA and PreencheJ show as the payment number, so the row
            // displays the key it was found by.
            const QString campo = segmento == u'A' ? registro.Campo(74, 16) : registro.Campo(183, 20);
            if (const auto chave = ChaveNumerica(campo))
                item = contexto.itens.Eletronico(kMarca, *chave);
        }
        if (item) {
            LinhaResultado linha;
            linha.Numero(Coluna::ID, contador + 1);
            const cnab240::CampoData pagamento =
                segmento == u'A' ? PreencheA(registro, linha) : PreencheJ(registro, linha);
            linha.Texto(Coluna::TIPO, QString(lote.tipo));
            linha.Numero(Coluna::TIPO_DOCUMENTO, lote.tipoServico);
            linha.Numero(Coluna::FORMA_PAGAMENTO, lote.formaLancamento);
            // Only the first code is shown; the others stay as the new row has them.
            const QString ir1 = cnab240::Ocorrencia(registro, 1);
            linha.Texto(Coluna::IR1, ir1);
            linha.Copia(Coluna::NUMERO_TITULO, item->sequencialTituloPagar);
            linha.Copia(Coluna::ID_TITULO_PAGAR_MODALIDADE, item->idTituloPagarModalidade);
            linha.Numero(Coluna::CODIGO_BANCO, NumeroDoCampo(registro, 1, 3));
            // A zeroed payment date leaves the situation unwritten, and the line does not count as
            // a refusal either.
            if (!pagamento.Zerado(false)) {
                const bool consistencia = confirmacaoAgendamento == 1;
                // The accepted code depends on the kind of file: "00" in a consistency file is a
                // refusal, and so is "BD" in a confirmation of payments.
                const bool aceito = ir1 == QLatin1String(consistencia ? "BD" : "00");
                cnab240::Situacao(registro, pagamento, aceito, linha);
                recusaVista = recusaVista || (consistencia && !aceito);
            }
            resultado.linhas.push_back(std::move(linha));
        }
        // Details without an item are counted too, so ID is the place among the examined details:
        // if the first finds nothing, the second gets ID 2.
        ++contador;
    }
    // A consistency file in which each dated row has "BD" leaves processing off; one other code
    // turns it on.
    resultado.processaHabilitado = confirmacaoAgendamento != 1 || recusaVista;
    return resultado;
}

}  // namespace korva::retorno

#include "src/payables/FormasLancamentoBancos.h"

namespace korva::titulo_pagar {

namespace {

QList<FormaLancamento> Lista(std::initializer_list<std::pair<const char*, const char*>> entradas)
{
    QList<FormaLancamento> formas;
    for (const auto& [texto, codigo] : entradas)
        formas.append({QString::fromUtf8(texto), QString::fromLatin1(codigo)});
    return formas;
}

// The code of the entry; nothing for no entry or one outside the list.
std::optional<QString> Codigo(const QList<FormaLancamento>& formas, int posicao)
{
    if (posicao < 0 || posicao >= formas.size())
        return std::nullopt;
    return formas[posicao].codigo;
}

void Escreve(LinhaColunas& linha, const char* coluna, const QString& valor)
{
    linha.Escreve(QString::fromLatin1(coluna), valor);
}

void LimpaContribuinte(LinhaColunas& linha)
{
    linha.Limpa(QStringLiteral("TIPO_CONTRIBUINTE"));
    linha.Limpa(QStringLiteral("ID_CONTRIBUINTE"));
}

}  // namespace

const QList<FormaLancamento>& FormasLancamentoBrasil()
{
    static const QList<FormaLancamento> formas = Lista({
        {"Crédito em Conta Corrente", "01"},
        {"Crédito Administrativo", "02"},
        {"DOC/TED - Documento de Crédito", "03"},
        {"Cartão Salário", "04"},
        {"Crédito em Conta Poupança", "05"},
        {"OP à disposição", "10"},
        {"Liquidação de Títulos do próprio Banco", "30"},
        {"Pagamento de Títulos de outros Bancos", "31"},
        {"Pagamento de Contas e Tributos com Código de Barras", "11"},
        {"Tributo - DARF Normal", "16"},
        {"Tributo - GPS (Guia da Previdência Social)", "17"},
        {"Tributo - DARF Simples", "18"},
        {"Tributo - DARJ", "21"},
        {"Tributo - GARE-SP ICMS", "22"},
        {"Tributo - GARE-SP DR", "23"},
        {"Tributo - GARE-SP ITCMD", "24"},
    });
    return formas;
}

const QList<FormaLancamento>& FormasLancamentoReal()
{
    static const QList<FormaLancamento> formas = Lista({
        {"Crédito em Conta Corrente", "01"},
        {"Cheque Pagamento / Administrativo", "02"},
        {"DOC / TED", "03"},
        {"Recibo (OP à Disposição)", "10"},
        {"Pagamento de Contas e Tributos com Código de Barras", "11"},
        {"Tributo - DARF Normal", "16"},
        {"Tributo - GPS (Guia da Previdência Social)", "17"},
        {"Tributo - DARF Simples", "18"},
        {"Pagamento com Autenticação", "20"},
        {"Tributo - GARE SP ICMS", "22"},
        {"Tributo - GARE SP DR", "23"},
        {"Tributo - GARE SP ITCMD", "24"},
        {"Tributo - IPVA SP", "25"},
        {"Tributo - Licenciamento SP", "26"},
        {"Tributo - DPVAT SP", "27"},
        {"Liquidação de Títulos do Próprio Banco", "30"},
        {"Pagamento de Títulos de Outros Bancos", "31"},
        {"TED - Outra Titularidade", "41"},
        {"TED - Mesma Titularidade", "43"},
    });
    return formas;
}

const QList<FormaLancamento>& FormasLancamentoUnibanco()
{
    static const QList<FormaLancamento> formas = Lista({
        {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
        {"Crédito em Conta Corrente do Unibanco", "02"},
        {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
        {"Ordem Pagamento/Cheque Administrativo", "04"},
        {"Liquidação de Títulos do Próprio Banco", "30"},
        {"Pagamento de Títulos de Outros Bancos", "31"},
        {"Tributo - DARF Simples", "05"},
        {"Tributo - DARF Normal", "06"},
        {"Tributo - GPS (Guia da Previdência Social)", "07"},
    });
    return formas;
}

const QList<FormaLancamento>& FormasLancamentoCitibank()
{
    static const QList<FormaLancamento> formas = Lista({
        {"DOC COMPE", "071"},
        {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
        {"Cheque administrativo", "073"},
        {"Pagamento de título bancário (Ficha de Compensação)", "081"},
        {"TED (novo)", "083"},
    });
    return formas;
}

const QList<FormaLancamento>& FormasLancamentoItau()
{
    static const QList<FormaLancamento> formas = Lista({
        {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
        {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
        {"DOC \"C\"", "03"},
        {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
        {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
        {"DOC \"D\"", "07"},
        {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
        {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
        {"DARF NORMAL", "16"},
        {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
        {"DARF SIMPLES", "18"},
        {"IPTU", "19"},
        {"GARE - SP ICMS", "22"},
        {"IPVA", "25"},
        {"DPVAT", "27"},
        {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
        {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
        {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
        {"TED - OUTRO TITULAR", "41"},
        {"TED - MESMO TITULAR", "43"},
        {"CARTÃO SALÁRIO", "60"},
        {"PIX TRANSFERÊNCIA", "45"},
        {"PIX QR-CODE", "47"},
    });
    return formas;
}

const QList<FormaLancamento>& FormasLancamentoSantander()
{
    static const QList<FormaLancamento> formas = Lista({
        {"Crédito em Conta Corrente", "01"},
        {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
        {"Crédito em Conta Poupança", "05"},
        {"Ordem de Pagamento/Recibo", "10"},
        {"Pagamento de Contas e Tributos com Código de Barras", "11"},
        {"Tributo - DARF Normal", "16"},
        {"Tributo - GPS (Guia da Previdência Social)", "17"},
        {"Tributo - DARF Simples", "18"},
        {"\"Caixa Autenticação\"", "20"},
        {"Tributo - GARE SP ICMS", "22"},
        {"Tributo - GARE SP DR", "23"},
        {"Tributo - GARE SP ITCMD", "24"},
        {"Tributo - IPVA SP, RS e MG", "25"},
        {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
        {"Tributo - DPVAT SP, RS e MG", "27"},
        {"Liquidação de Títulos do Próprio Banco", "30"},
        {"Liquidação de Títulos outros Bancos", "31"},
        {"Ordem de Crédito por Teleprocessamento - OCT", "35"},
    });
    return formas;
}

const QList<FormaLancamento>& FormasLancamentoHsbc()
{
    static const QList<FormaLancamento> formas = Lista({
        {"Crédito Conta Corrente", "01"},
        {"Crédito Administrativo", "02"},
        {"DOC - Documento de Crédito", "03"},
        {"Crédito em Conta Poupança", "05"},
        {"Emissão de Cheque Salário", "07"},
        {"Arrecadação de Tributos Federais", "34"},
        {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
        {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
        {" ", ""},
    });
    return formas;
}

const QList<FormaLancamento>& FormasLancamentoBradescoPagFor()
{
    static const QList<FormaLancamento> formas = Lista({
        {"Crédito Conta Corrente", "01"},
        {"Cheque OP - Ordem Pagamento", "02"},
        {"DOC - Documento Ordem de Crédito", "03"},
        {"Crédito Conta Corrente Real Time", "05"},
        {"TED CIP", "07"},
        {"TED STR", "08"},
        {"Título de Terceiro (Boleto Bancário)", "31"},
        {"Rastreamento de Titulo (DDA)", "30"},
    });
    return formas;
}

const QList<FormaLancamento>* FormasLancamentoDoBanco(int banco, bool bradescoCnab240)
{
    switch (banco) {
    case 1: return &FormasLancamentoBrasil();
    case 33: return &FormasLancamentoSantander();
    case 237: return bradescoCnab240 ? &FormasLancamentoBradescoCnab240() : &FormasLancamentoBradescoPagFor();
    case 341: return &FormasLancamentoItau();
    case 356: return &FormasLancamentoReal();
    case 399: return &FormasLancamentoHsbc();
    case 409: return &FormasLancamentoUnibanco();
    case 745: return &FormasLancamentoCitibank();
    default: return nullptr;
    }
}

void SetaModalidadeBB(int posicao, LinhaColunas& linha, bool linhaNova, int bancoPagador)
{
    if (bancoPagador != 1)
        return;
    LimpaParametroInss(linha);
    if (linhaNova) {
        Escreve(linha, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Escreve(linha, "FINALIDADE_DOC", QStringLiteral("20"));
    }
    const auto codigo = Codigo(FormasLancamentoBrasil(), posicao);
    if (!codigo)
        return;
    Escreve(linha, "MODALIDADE_PAGAMENTO", *codigo);
    if (posicao <= 3)
        LimpaContribuinte(linha);
    if (posicao == 0) {
        Escreve(linha, "CODIGO_BANCO_FORNECEDOR", QStringLiteral("1"));
    } else if (posicao == 1) {
        linha.Limpa(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"));
        linha.Limpa(QStringLiteral("DIGITO_CONTA_FORNECEDOR"));
    } else if (posicao == 3) {
        Escreve(linha, "FINALIDADE_DOC", QStringLiteral("30"));
    } else if (posicao == 5) {
        LimpaBancoFavorecido(linha);
    } else if (posicao >= 6 && linhaNova) {
        Escreve(linha, "FINALIDADE_DOC", QStringLiteral("98"));
        if (*codigo == u"18") {
            Escreve(linha, "CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            Escreve(linha, "VALOR_RECEITA_BRUTA_ACUMULADA", QStringLiteral("0"));
        }
    }
}

void EscolheFormaLancamentoReal(int posicao, LinhaColunas& linha, bool linhaNova)
{
    LimpaParametroInss(linha);
    if (linhaNova) {
        Escreve(linha, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Escreve(linha, "TIPO_CONTRIBUINTE", QStringLiteral("2"));
        Escreve(linha, "FINALIDADE_DOC", QStringLiteral("20"));
    }
    const auto codigo = Codigo(FormasLancamentoReal(), posicao);
    if (codigo) {
        Escreve(linha, "MODALIDADE_PAGAMENTO", *codigo);
        const bool tributoSP = posicao >= 5 && posicao <= 12 && posicao != 8;
        if (posicao <= 3 || posicao >= 16)
            LimpaContribuinte(linha);
        if (posicao == 0 || posicao == 3)
            Escreve(linha, "CODIGO_BANCO_FORNECEDOR", QStringLiteral("356"));
        if (posicao == 1 || posicao == 3) {
            linha.Limpa(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"));
            linha.Limpa(QStringLiteral("DIGITO_CONTA_FORNECEDOR"));
        }
        if (posicao == 4 && linhaNova) {
            const QString fgts = linha.Texto(QStringLiteral("PAGAMENTO_FGTS"));
            Escreve(linha, "FINALIDADE_DOC", fgts.isEmpty() || fgts == u"0" ? QStringLiteral("98") : QStringLiteral("22"));
        }
        if (tributoSP && linhaNova)
            Escreve(linha, "FINALIDADE_DOC", QStringLiteral("22"));
        if (posicao == 7 && linhaNova) {
            Escreve(linha, "CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            Escreve(linha, "VALOR_RECEITA_BRUTA_ACUMULADA", QStringLiteral("0"));
        }
        if (posicao == 13 || posicao == 14)
            Escreve(linha, "FINALIDADE_DOC", QStringLiteral("22"));
        if (posicao == 14)
            Escreve(linha, "NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("5"));
        if (posicao == 15 || posicao == 16)
            Escreve(linha, "FINALIDADE_DOC", QStringLiteral("98"));
    }
    // Tax entries (and no entry) carry no payee.
    if (!(posicao >= 0 && posicao <= 4) && !(posicao >= 15 && posicao <= 18)) {
        linha.Limpa(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"));
        linha.Limpa(QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
    }
}

void EscolheFormaLancamentoUnibanco(int posicao, LinhaColunas& linha, bool linhaNova)
{
    LimpaParametroInss(linha);
    if (linhaNova) {
        Escreve(linha, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Escreve(linha, "CODIGO_COMPENSACAO", QStringLiteral("5"));
    }
    const auto codigo = Codigo(FormasLancamentoUnibanco(), posicao);
    if (!codigo)
        return;
    Escreve(linha, "MODALIDADE_PAGAMENTO", *codigo);
    if (posicao < 6)
        LimpaContribuinte(linha);
    switch (posicao) {
    case 0:
        if (linhaNova)
            Escreve(linha, "FINALIDADE_DOC", QStringLiteral("2"));
        break;
    case 1:
        if (linhaNova) {
            Escreve(linha, "FINALIDADE_DOC", QStringLiteral("2"));
            Escreve(linha, "CODIGO_COMPENSACAO", QStringLiteral("5"));
        }
        Escreve(linha, "CODIGO_BANCO_FORNECEDOR", QStringLiteral("409"));
        break;
    case 2:
        linha.Limpa(QStringLiteral("FINALIDADE_DOC"));
        Escreve(linha, "CODIGO_BANCO_FORNECEDOR", QStringLiteral("409"));
        break;
    case 3:
        Escreve(linha, "CODIGO_BANCO_FORNECEDOR", QStringLiteral("409"));
        if (linhaNova)
            Escreve(linha, "FINALIDADE_DOC", QStringLiteral("7"));
        break;
    case 5:
        Escreve(linha, "FINALIDADE_DOC", QStringLiteral("9"));
        break;
    case 6:
    case 7:
    case 8:
        Escreve(linha, "TIPO_CONTRIBUINTE", QStringLiteral("1"));
        Escreve(linha, "FINALIDADE_DOC", QStringLiteral("6"));
        if (posicao == 6 && linhaNova)
            Escreve(linha, "CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
        break;
    default:
        break;
    }
}

void EscolheFormaLancamentoCitibank(int posicao, LinhaColunas& linha, bool linhaNova)
{
    LimpaParametroInss(linha);
    linha.Limpa(QStringLiteral("FINALIDADE_DOC"));
    linha.Limpa(QStringLiteral("CODIGO_COMPENSACAO"));
    if (linhaNova)
        Escreve(linha, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    const auto codigo = Codigo(FormasLancamentoCitibank(), posicao);
    if (!codigo)
        return;
    Escreve(linha, "MODALIDADE_PAGAMENTO", *codigo);
    // The branch serves only the administrative cheque.
    if (posicao != 2)
        linha.Limpa(QStringLiteral("CODIGO_FILIAL"));
}

EfeitosFormaLancamentoItau EscolheFormaLancamentoItau(int posicao, LinhaColunas& linha, bool linhaNova,
                                                       const ColunaFornecedor& doFornecedor)
{
    EfeitosFormaLancamentoItau efeitos;
    if (linhaNova) {
        Escreve(linha, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Escreve(linha, "TIPO_CONTRIBUINTE", QStringLiteral("2"));
        Escreve(linha, "FINALIDADE_DOC", QStringLiteral("20"));
    }
    const auto codigo = Codigo(FormasLancamentoItau(), posicao);
    if (codigo) {
        Escreve(linha, "MODALIDADE_PAGAMENTO", *codigo);
        if (*codigo == u"02" || *codigo == u"10") {
            LimpaContaFavorecido(linha);
        } else if (*codigo == u"45" || *codigo == u"47") {
            if (*codigo == u"45")
                PreencheChavePix(linha, doFornecedor);
            efeitos.mostraPaginaPix = true;
            LimpaBancoFavorecido(linha);
            if (*codigo == u"45") {
                linha.Limpa(QStringLiteral("PIX_QRCODE"));
            } else {
                linha.Limpa(QStringLiteral("TIPO_CHAVE"));
                linha.Limpa(QStringLiteral("CHAVE_PIX"));
            }
            // The PIX purpose group on "Fornecedores".
            Escreve(linha, "FINALIDADE_DOC", QStringLiteral("20"));
        }
    }
    if (linha.Texto(QStringLiteral("MODALIDADE_PAGAMENTO")) != u"16")
        LimpaParametroInss(linha);
    efeitos.abaCreditoVisivel = posicao != 21 && posicao != 22;
    return efeitos;
}

EfeitosFormaLancamentoSantander EscolheFormaLancamentoSantander(int posicao, LinhaColunas& linha, bool linhaNova,
                                                               const std::optional<QString>& bancoSemCredito,
                                                               const QString& nomeBancoSemCredito,
                                                               bool tituloComObservacao)
{
    EfeitosFormaLancamentoSantander efeitos;
    LimpaParametroInss(linha);
    if (bancoSemCredito && posicao != 0) {
        Escreve(linha, "CODIGO_BANCO_FORNECEDOR", bancoSemCredito->isEmpty() ? QStringLiteral("0") : *bancoSemCredito);
        Escreve(linha, "BANCO_CREDITO", nomeBancoSemCredito);
    }
    if (linhaNova)
        Escreve(linha, "FINALIDADE_DOC", QStringLiteral("20"));
    const auto codigo = Codigo(FormasLancamentoSantander(), posicao);
    if (codigo) {
        Escreve(linha, "MODALIDADE_PAGAMENTO", *codigo);
        if (posicao == 0) {
            Escreve(linha, "CODIGO_COMPENSACAO", QStringLiteral("000"));
            if (linha.Texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).toInt() != 33) {
                efeitos.avisoContaSantander = true;
                Escreve(linha, "CODIGO_BANCO_FORNECEDOR", QStringLiteral("33"));
            }
        } else if (posicao == 1) {
            Escreve(linha, "CODIGO_COMPENSACAO", QStringLiteral("700"));
        } else if (posicao == 3) {
            LimpaContaFavorecido(linha);
        }
    }
    const bool enviaObservacao = codigo && (posicao <= 3 || posicao == 8);
    efeitos.avisoObservacao = !enviaObservacao && tituloComObservacao;
    return efeitos;
}

PaginaFormaLancamento EscolheFormaLancamentoBradescoPagFor(int posicao, LinhaColunas& linha, bool linhaNova)
{
    PaginaFormaLancamento pagina;
    const auto codigo = Codigo(FormasLancamentoBradescoPagFor(), posicao);
    if (!codigo)
        return pagina;
    Escreve(linha, "MODALIDADE_PAGAMENTO", *codigo);
    switch (posicao) {
    case 0:
        pagina = {QStringLiteral("TabSheet_cc"), QStringLiteral("Crédito em Conta Corrente"), true};
        linha.Limpa(QStringLiteral("INSTRUCAO"));
        if (linhaNova)
            Escreve(linha, "TIPO_DOCUMENTO", QStringLiteral("05"));
        break;
    case 1:
        pagina = {QStringLiteral("TabSheet_ChequeOp"), {}, false};
        break;
    case 2:
        pagina = {QStringLiteral("TabSheet_doc"), QStringLiteral("DOC - Documento de Ordem de Crédito"), true};
        pagina.gruposDocHabilitados = true;
        break;
    case 3:
        pagina = {QStringLiteral("TabSheet_cc"), QStringLiteral("Crédito em Conta Corrente Real Time"), true};
        pagina.tipoDocumentoVisivel = false;
        pagina.consultaSaldoVisivel = true;
        break;
    case 4:
    case 5:
        pagina = {QStringLiteral("TabSheet_doc"), posicao == 4 ? QStringLiteral("TED CIP") : QStringLiteral("TED STR"),
                  posicao == 5};
        pagina.gruposDocHabilitados = true;
        pagina.consultaSaldoVisivel = true;
        if (posicao == 4 && linhaNova)
            Escreve(linha, "CAMPO_LIVRE", QStringLiteral("C"));
        break;
    case 6:
        pagina = {QStringLiteral("TabSheet_terceiro"), {}, false};
        pagina.saiBancoFornecedor = linha.Texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).toInt() > 0;
        break;
    case 7: {
        pagina = {QStringLiteral("TabDDA"), QStringLiteral("Rastreamento de Titulos (DDA)")};
        const QString banco = linha.Texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
        pagina.painelOutrosBancosVisivel = !banco.isEmpty() && banco.toInt() != 237;
        break;
    }
    default:
        break;
    }
    return pagina;
}

PaginaFormaLancamento EscolheFormaLancamentoHsbc(int posicao, LinhaColunas& linha, bool linhaNova)
{
    PaginaFormaLancamento pagina;
    const auto codigo = Codigo(FormasLancamentoHsbc(), posicao);
    if (!codigo || codigo->isEmpty())
        return pagina;
    Escreve(linha, "MODALIDADE_PAGAMENTO", *codigo);
    const QString bancoFavorecido = linha.Texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    if (posicao != 5)
        LimpaParametroInss(linha);
    if (posicao <= 5) {
        static const char* const titulos[] = {"Crédito em Conta Corrente", "Crédito Administrativo",
                                              "DOC - Documento de Ordem de Crédito", "Crédito em Conta Poupança",
                                              "Emissão de Cheque Salário", "Arrecadação de Tributos Federeais"};
        pagina.pagina = QStringLiteral("TabSheet1");
        pagina.titulo = QString::fromUtf8(titulos[posicao]);
        pagina.agenciaEditavel = posicao <= 2;
        pagina.contaEditavel = posicao == 0 || posicao == 2 || posicao == 3;
        pagina.finalidadeEditavel = posicao != 5;
        pagina.inssVisivel = posicao == 5;
        if (posicao == 0 || posicao == 2 || posicao == 3)
            pagina.valorEditavel = true;
        if (posicao != 2 && bancoFavorecido.isEmpty()) {
            Escreve(linha, "CODIGO_BANCO_FORNECEDOR", QStringLiteral("399"));
            pagina.saiBancoFornecedor = true;
        }
        if (posicao == 0 && linhaNova)
            Escreve(linha, "TIPO_CONTA", QStringLiteral("1"));
        if (posicao == 3)
            Escreve(linha, "TIPO_CONTA", QStringLiteral("2"));
        if (posicao == 5)
            Escreve(linha, "FINALIDADE_DOC", QStringLiteral("95"));
        return pagina;
    }
    pagina.pagina = QStringLiteral("TabSheet2");
    pagina.titulo = posicao == 6 ? QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC")
                                 : QStringLiteral("Liquidação de Títulos em Carteira de Cobrança em outros Bancos");
    Escreve(linha, "TIPO_CONTA", QStringLiteral("1"));
    Escreve(linha, "FINALIDADE_DOC", QStringLiteral("1"));
    if (posicao == 6 && bancoFavorecido.isEmpty()) {
        Escreve(linha, "CODIGO_BANCO_FORNECEDOR", QStringLiteral("399"));
        pagina.saiBancoFornecedor = true;
    }
    if (posicao == 7 && bancoFavorecido.toInt() == 399)
        linha.Limpa(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    return pagina;
}

}  // namespace korva::titulo_pagar

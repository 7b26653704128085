-- Kinds of settlement of titles; PAGAR marks those of titles payable.
CREATE TABLE korva_fin.tipo_baixa (
    codigo_tipo_baixa  numeric PRIMARY KEY,
    descricao          varchar(60),
    pagar              numeric(1) DEFAULT 0,
    -- 'B' bank, 'N' cancellation, 'A' advances, 'T' third-party cheques,
    -- 'CD' offset against receivables, 'C' post-dated cheque, 'F' payroll,
    -- 'D' cash.
    tipo               varchar(2),
    -- 1: a payment of this kind prints its cheque at once.
    imprime_cheque_avulso  numeric(1),
    -- 1: the kind receives titles receivable (offered in their settlement).
    receber                numeric(1) DEFAULT 0,
    -- 2 or more: a commission-reversal kind, never offered in a settlement;
    -- converting a title by it moves its commission to the new titles.
    gerar_estorno_comissao numeric(1),
    -- 1: a kind D receives grain.
    recebimento_graos      numeric(1),
    -- 1: settling with the kind checks the client's advances.
    exibir_alerta_adiantamento numeric(1),
    -- 1: a payment of this kind asks for its receipt number.
    informar_numero_recibo     numeric(1) DEFAULT 0,
    -- 1: a cheque settled by the kind is taken at its updated value (interest).
    calcular_juro          numeric(1) DEFAULT 0,
    -- The bank account and history a receipt by the kind proposes, and whether
    -- the clerk may change them.
    sequencial_conta_corrente  numeric,
    permite_alterar_conta      numeric(1) DEFAULT 1,
    codigo_historico_bancario  numeric,
    permite_alterar_historico  numeric(1) DEFAULT 1
);

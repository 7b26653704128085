-- Categories of sales orders; REMESSA_ARMAZENAGEM 1: goods sent for storage,
-- which come back on a supplier's invoice.
CREATE TABLE korva_ven.categoria_pedido (
    sequencial_categoria_pedido  numeric PRIMARY KEY,
    descricao                    varchar(100),
    remessa_armazenagem          numeric(1) DEFAULT 0,
    -- 1: a shipped box leaves reception-consistency rows on the order.
    gera_consistencia_entrada    numeric(1) DEFAULT 0,
    cnpj_intermediador varchar(14),
    identificacao_perfil varchar(60),
    id_layout_nota_fiscal        numeric,
    -- 'B': a bonus order (its return needs no instruction).
    operacao                     varchar(1),
    -- the return order's
    permissao_empresa numeric(1) DEFAULT 0,
    categoria_default numeric(1) DEFAULT 0,
    -- 1: its invoices get delivery receipts before they are authorised.
    gera_doc_sem_validade_fiscal numeric(1) DEFAULT 0,
    -- 1: its invoices print the customer's SUFRAMA registration when valid
    valida_suframa numeric(1) DEFAULT 0,
    -- 1: sales to public bodies (the ICMS given off is told in the NF-e text)
    venda_orgao_publico numeric(1) DEFAULT 0,
    calcula_icms_sobre_frete numeric(1) DEFAULT 0,
    categoria_serosa numeric(1) DEFAULT 0
);

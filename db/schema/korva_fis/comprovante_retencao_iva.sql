-- IVA withholding vouchers of paid invoices (country 5860): one per payment
-- relationship, printed by the payment write-off on its layout.
CREATE TABLE korva_fis.comprovante_retencao_iva (
    id_relacionamento_retencao_iva  numeric PRIMARY KEY,
    numero_comprovante_retencao     varchar(20),
    codigo_empresa                  numeric,
    codigo_fornecedor               numeric,
    codigo_indice                   numeric,
    data_pagamento_fatura           date,
    data_criacao                    timestamp(0),
    valor_transacao                 numeric(15,2),
    iva_incluido                    numeric(15,2),
    valor_total_transacao           numeric(15,2),
    valor_retencao5                 numeric(15,2),
    valor_retencao10                numeric(15,2),
    valor_total_retencao            numeric(15,2),
    -- The payment the server completed the receipt for.
    id_transacao_pagamento          numeric,
    -- 'D' typed, 'I' printed; who made it and when it was printed.
    situacao                        varchar(1),
    usuario_criacao                 varchar(30),
    data_impresso                   timestamp(0)
);

-- The voucher's titles, for RETORNA_TITULOS_COMPROVANTE.
CREATE TABLE korva_fis.comprovante_retencao_iva_titulo (
    id_relacionamento_retencao_iva  numeric NOT NULL,
    numero_titulo                   varchar(30) NOT NULL
);

CREATE SEQUENCE korva_fis.sq_comprovante_retencao_iva;

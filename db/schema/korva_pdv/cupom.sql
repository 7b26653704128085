-- Point-of-sale coupons (NFC-e) of a company, with the order category of the sale.
-- The coupon's own document (cpf) and state registration (inscricao_estadual)
-- are as typed at the till; the customer and rural property may be missing.
CREATE TABLE korva_pdv.cupom (
    id_cupom                     numeric PRIMARY KEY,
    codigo_empresa               numeric NOT NULL,
    sequencial_categoria_pedido  numeric,
    chave_acesso                 varchar(44),
    sequencial_pdv               numeric,
    id_modelo_documento_efd      numeric,
    tipo_nota                    varchar(4),
    senha_chave_acesso           varchar(8),
    serie                        numeric,
    numero_cupom                 numeric,
    serie_nfe                    numeric,
    numero_documento             numeric,
    data_emissao                 timestamp(0),
    tipo_emissao_nfce            numeric(2),
    sequencial_cliente           numeric,
    id_propriedade_rural         numeric,
    cpf                          varchar(14),
    inscricao_estadual           varchar(20),
    observacoes                  varchar(4000),
    valor_troco                  numeric(15,2),
    desc_meio_pagamento_sefaz    varchar(60),
    email                        varchar(500),
    txt2                         text
);

-- Batch numbers of the coupons sent as NFC-e and as NF-e.
CREATE SEQUENCE korva_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE korva_pdv.sq_numero_lote_nfe;

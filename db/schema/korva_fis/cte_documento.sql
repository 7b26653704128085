-- Documents a CT-e carries: invoices (models '01', '04', '55') and other
-- documents ('00' declaration, '10' air waybill, '99' others).
CREATE TABLE korva_fis.cte_documento (
    id_cte_documento        numeric PRIMARY KEY,
    id_cte                  numeric NOT NULL,
    modelo                  varchar(2),
    serie                   varchar(3),
    numero                  varchar(20),
    data_emissao            date,
    base_icms               numeric(15,2),
    valor_icms              numeric(15,2),
    base_icms_st            numeric(15,2),
    valor_icms_st           numeric(15,2),
    valor_produtos          numeric(15,2),
    valor_nota              numeric(15,2),
    cfop                    numeric(4),
    -- where the goods are picked up, when not at the sender's
    retirada_id_entidade    numeric,
    chave_acesso            varchar(44),
    pin_suframa             varchar(9),
    descricao_outros        varchar(100),
    data_prevista_entrega   date
);

CREATE INDEX cte_documento_cte ON korva_fis.cte_documento (id_cte);

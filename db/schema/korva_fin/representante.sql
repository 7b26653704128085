-- Sales representatives.
CREATE TABLE korva_fin.representante (
    codigo_representante  numeric PRIMARY KEY,
    razao_social          varchar(150),
    id_entidade           numeric,
    nome_fantasia         varchar(100),
    fone                  varchar(20),
    e_mail                varchar(150),
    -- the return order's
    venda_padrao varchar(10),
    percentual_limite_pedido numeric(15,4),
    desconto_promocional numeric(1) DEFAULT 0,
    desconto_concedido numeric(1) DEFAULT 0,
    desconto_especial numeric(1) DEFAULT 0,
    id_tipo_comissao numeric,
    tipo_agente varchar(1)
);

-- The order typed for a return: price tables, sales teams, categories, sections,
-- blocking history, species and regions of customers and agents, and the return link.
SELECT korva.cria_esquema('pkg_tabela_preco');
SELECT korva.cria_esquema('pkg_cliente');


-- Price tables. A table may take its base prices from another (its base table).
CREATE TABLE IF NOT EXISTS korva_ven.tabela_preco (
    sequencial_tabela_preco       numeric PRIMARY KEY,
    numero_tabela                 numeric NOT NULL,
    descricao                     varchar(100),
    codigo_empresa                numeric,
    cancelado                     numeric(1) DEFAULT 0,
    -- 'CA' carteira, 'CO' cobrança, ...: such tables are priced at the cash condition
    tipo_preco                    varchar(2),
    sequencial_tabela_preco_base  numeric
);

CREATE INDEX IF NOT EXISTS tabela_preco_numero ON korva_ven.tabela_preco (numero_tabela);

-- The prices of a product in a price table.
CREATE TABLE IF NOT EXISTS korva_ven.item_preco (
    sequencial_tabela_preco  numeric NOT NULL,
    sequencial_produto       numeric NOT NULL,
    preco_minimo             numeric(15,4),
    preco_liberado           numeric(15,4),
    preco_promocao           numeric(15,4),
    peso_minimo_negociado    numeric(15,4),
    PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);

-- The price tables an agent may sell by.
CREATE TABLE IF NOT EXISTS korva_ven.tabela_preco_representante (
    sequencial_tabela_preco  numeric NOT NULL,
    codigo_representante     numeric NOT NULL,
    PRIMARY KEY (sequencial_tabela_preco, codigo_representante)
);

-- Sales teams.
CREATE TABLE IF NOT EXISTS korva_ven.equipe_venda (
    id_equipe_venda      numeric PRIMARY KEY,
    codigo_equipe_venda  numeric NOT NULL,
    descricao            varchar(100)
);

-- The database users who type orders for a sales team.
CREATE TABLE IF NOT EXISTS korva_ven.equipe_venda_usuario (
    id_equipe_venda  numeric NOT NULL,
    username         varchar(60) NOT NULL,
    PRIMARY KEY (id_equipe_venda, username)
);

-- The order categories of an agent.
CREATE TABLE IF NOT EXISTS korva_ven.categoria_pedido_representante (
    sequencial_categoria_pedido  numeric NOT NULL,
    codigo_representante         numeric NOT NULL,
    PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);

-- The order categories of a customer.
CREATE TABLE IF NOT EXISTS korva_ven.categoria_pedido_cliente (
    sequencial_categoria_pedido  numeric NOT NULL,
    codigo_cliente               numeric NOT NULL,
    PRIMARY KEY (sequencial_categoria_pedido, codigo_cliente)
);

-- The companies a category with PERMISSAO_EMPRESA 1 is allowed in.
CREATE TABLE IF NOT EXISTS korva_ven.categoria_pedido_empresa (
    sequencial_categoria_pedido  numeric NOT NULL,
    codigo_empresa               numeric NOT NULL,
    PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);

-- Commercial sections.
CREATE TABLE IF NOT EXISTS korva_ven.secao_comercial (
    id_secao_comercial  numeric PRIMARY KEY,
    descricao           varchar(100)
);

-- A customer's commercial sections, each with its own price table.
CREATE TABLE IF NOT EXISTS korva_ven.secao_comercial_cliente (
    id_secao_comercial       numeric NOT NULL,
    codigo_cliente           numeric NOT NULL,
    sequencial_tabela_preco  numeric,
    PRIMARY KEY (id_secao_comercial, codigo_cliente)
);

-- The numbering occurrences of orders (written when CONTROLA_NUMERACAO_PEDIDO is 1).
CREATE TABLE IF NOT EXISTS korva_ven.ocorrencia_pedido (
    id_ocorrencia_pedido    numeric PRIMARY KEY,
    sequencial_pedido       numeric,
    codigo_empresa          numeric,
    data_ult_alteracao      timestamp(0),
    status_pedido           numeric,
    usuario_ult_alt_pedido  varchar(60),
    status_faturamento      numeric,
    data_pedido             timestamp(0)
);

CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_ocorrencia_pedido;

-- The order that invoices again the goods of a return.
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_pedido_refaturado (
    id_devolucao_pedido_refaturado  numeric PRIMARY KEY,
    id_devolucao_pedido             numeric,
    sequencial_pedido               numeric
);

CREATE INDEX IF NOT EXISTS devolucao_pedido_refaturado_pedido ON korva_ven.devolucao_pedido_refaturado (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_devolucao_pedido_refaturado;

-- Customer situations.
CREATE TABLE IF NOT EXISTS korva_fin.situacao_cliente (
    sequencial_situacao_cliente  numeric PRIMARY KEY,
    descricao                    varchar(100)
);

-- Blocking history of a customer: the latest row (greatest DATA) rules; TIPO 'B' blocked.
CREATE TABLE IF NOT EXISTS korva_fin.historico_bloqueio_cliente (
    id_historico_bloqueio_cliente  numeric PRIMARY KEY,
    codigo_cliente                 numeric NOT NULL,
    data                           timestamp(0) NOT NULL,
    tipo                           varchar(1)
);

CREATE INDEX IF NOT EXISTS historico_bloqueio_cliente_cliente ON korva_fin.historico_bloqueio_cliente (codigo_cliente, data);

-- The collection species of an agent, with the agent's minimum order in each.
CREATE TABLE IF NOT EXISTS korva_fin.especie_cobranca_repres (
    codigo_representante  numeric NOT NULL,
    id_especie_cobranca   numeric NOT NULL,
    pedido_minimo         numeric(15,2),
    PRIMARY KEY (codigo_representante, id_especie_cobranca)
);

-- The collection species of a customer; PADRAO 1 marks the default.
CREATE TABLE IF NOT EXISTS korva_fin.especie_cobranca_cliente (
    codigo_cliente       numeric NOT NULL,
    id_especie_cobranca  numeric NOT NULL,
    padrao               numeric(1) DEFAULT 0,
    PRIMARY KEY (codigo_cliente, id_especie_cobranca)
);

-- The agents of a sales region.
CREATE TABLE IF NOT EXISTS korva_fin.regiao_representante (
    sequencial_regiao_venda  numeric NOT NULL,
    codigo_representante     numeric NOT NULL,
    PRIMARY KEY (sequencial_regiao_venda, codigo_representante)
);

-- The sales regions a database user types orders for.
CREATE TABLE IF NOT EXISTS korva_fin.regiao_usuario (
    sequencial_regiao_venda  numeric NOT NULL,
    usuario                  varchar(60) NOT NULL,
    PRIMARY KEY (sequencial_regiao_venda, usuario)
);

-- The payment conditions allowed for a customer situation.
CREATE TABLE IF NOT EXISTS korva_fin.condicao_situacao (
    sequencial_situacao_cliente    numeric NOT NULL,
    sequencial_condicao_pagamento  numeric NOT NULL,
    PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);

-- Agents' commission types; COMPOSICAO 'O' prices items at the table value.
CREATE TABLE IF NOT EXISTS korva_fin.tipo_comissao (
    id_tipo_comissao  numeric PRIMARY KEY,
    descricao         varchar(100),
    composicao        varchar(1)
);

-- The agents of a sales team.
CREATE TABLE IF NOT EXISTS korva_ven.equipe_venda_membro (
    id_equipe_venda       numeric NOT NULL,
    codigo_representante  numeric NOT NULL,
    PRIMARY KEY (id_equipe_venda, codigo_representante)
);

-- Columns the return order reads.
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS venda_padrao varchar(10);
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS percentual_limite_pedido numeric(15,4);
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS desconto_promocional numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS desconto_concedido numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS desconto_especial numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS id_tipo_comissao numeric;
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS tipo_agente varchar(1);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_regiao_venda numeric;
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric;
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric;
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS limite_credito numeric(15,2);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS limite_pedido numeric(15,2);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS permitir_desconto_especial numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS sq_pedido varchar(60);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS filtro_categoria_pedido numeric(1);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS filtro_digitacao_pedido varchar(1);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS tabela_preco_descentralizada numeric(1);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS habilita_criterio_faturamento numeric(1);
ALTER TABLE korva_ven.condicao_pagamento ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric;
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS permissao_empresa numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS categoria_default numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS sequencial_linha numeric;
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,4);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS permite_carregar_producao_dia numeric(1);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS controla_numeracao_pedido numeric(1);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS limite_itens_pedido numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS utiliza_tabela_preco numeric(1);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS condicao_pagamento_vista numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS valor_unitario_tabela_preco varchar(1);
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS visualizar_pedidos numeric(1) DEFAULT 0;
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_pedidos numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.conta_corrente_agente ADD COLUMN IF NOT EXISTS tipo_liberacao varchar(1);
ALTER TABLE korva_fin.conta_corrente_agente ADD COLUMN IF NOT EXISTS usuario varchar(60);

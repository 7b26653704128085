-- Companies.
CREATE TABLE korva_fis.empresa (
    codigo_empresa          numeric PRIMARY KEY,
    razao_social            varchar(150),
    nome_fantasia           varchar(100),
    cnpj                    varchar(18),
    uf                      varchar(2),
    ramo_atividade          varchar(100),
    logotipo                bytea,
    cgc                     varchar(20),
    codigo_pais             numeric,
    deduz_icms_pis          numeric(1),
    deduz_icms_cofins       numeric(1),
    deduz_fecp_base_pis     numeric(1),
    deduz_fecp_base_cofins  numeric(1),
    -- 1: ICMS relief needs a benefit registered for the CST.
    exige_beneficio_fiscal_icms  numeric(1),
    -- Companies: what the file headers carry of the paying company.
    tipo_pessoa             varchar(1),
    endereco                varchar(100),
    numero                  varchar(20),
    cidade                  varchar(60),
    cep                     varchar(10),
    -- The company's currency index.
    codigo_indice           numeric,
    -- PIS/COFINS incidence: 1 (or empty) non-cumulative, else cumulative.
    incidencia_trib_pis_cofins  numeric(1),
    -- What the payment receipts print of the company.
    fone                    varchar(20),
    inscricao_estadual      varchar(20),
    -- Municipal registration and CNAE, read by the NF-e text.
    inscricao_municipal     varchar(20),
    cnae                    varchar(10),
    -- The ledger codes a payment posts the title's charges to.
    codigo_multa            numeric,
    codigo_mora_diaria      numeric,
    codigo_despesa          numeric,
    codigo_desconto         numeric,
    codigo_abatimento       numeric,
    bairro                         varchar(60),
    email_financeiro               varchar(200),
    -- The cost object a title made straight from an invoice is charged to.
    codigo_objeto_custo            numeric,
    -- The history a bank receipt of a settlement takes when its account gives none.
    codigo_historico_recebimento numeric,
    -- The company's country (korva_fis.pais.id_pais): a settlement outside
    -- country 55 compares gross values in whole units.
    id_pais                        numeric,
    fax                     varchar(20),
    -- Federal inspection number of the plant.
    sif                            varchar(20),
    -- decimal places of the weights in the NF-e text
    casa_decimal_peso_nfe          numeric(1) DEFAULT 3,
    -- What the MDF-e text carries of the issuer beyond the address above.
    complemento                    varchar(60),
    email                          varchar(200),
    -- The billing mailbox the company's carrier notices come from.
    mail_faturamento_saida  varchar(200),
    -- What a service invoice's RPS carries of the provider beyond its
    -- municipal registration (above): the IBGE code of its city.
    codigo_municipio        numeric(7),
    -- The tax regime the NF-e states (CRT): 1 Simples Nacional, 2 its excess
    -- of gross revenue, 3 normal regime (empty: 3), 4 MEI.
    regime_tributario       numeric(1),
    -- The establishment the transit guides name as origin.
    estabelecimento_origem  varchar(100)
);

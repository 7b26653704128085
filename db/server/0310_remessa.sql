-- Views the host's remittance window reads: the electronic payments with
-- their company, bank and layout, and the items of a payment, titles payable
-- ('D') and transfers to the company's own accounts ('T'), with the columns
-- the remittance layouts write.

CREATE OR REPLACE VIEW korva_fin.v_pagamento_eletronico AS
SELECT p.sequencial_pagamento,
       p.codigo_empresa,
       p.data_pagamento,
       p.numero_pagamento,
       p.sequencial_conta_corrente,
       p.situacao,
       p.tipo,
       p.nome_arquivo,
       coalesce(p.remessa_pix, 0) AS remessa_pix,
       e.razao_social AS razao_social_empresa,
       a.codigo_banco,
       b.nome AS nome_banco,
       b.leiaute_pagfor,
       a.codigo_agencia,
       c.numero_conta
  FROM korva_fin.pagamento_eletronico p
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = p.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco;

-- Tax numbers without '-', '.', '/': all but the last two digits
-- right-padded with '0' to 13, then the last two digits.
CREATE OR REPLACE FUNCTION korva_fin.cpf_remessa(p_numero varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT (rpad(left(translate(p_numero, '-./', ''), greatest(length(translate(p_numero, '-./', '')) - 2, 0)), 13, '0')
            || right(translate(p_numero, '-./', ''), 2))::varchar
$$;

CREATE OR REPLACE VIEW korva_fin.v_item_pagamento_eletronico AS
SELECT 'D'::varchar(1) AS tipo,
       i.sequencial_pagamento,
       i.sequencial_item_pagamento,
       t.sequencial_titulo_pagar,
       m.id_titulo_pagar_modalidade,
       t.codigo_empresa,
       f.codigo_fornecedor,
       f.razao_social AS razao_social_fornecedor,
       f.cgc AS cgc_fornecedor,
       f.tipo_pessoa,
       korva_fin.cpf_remessa(f.cgc) AS cpf_fornecedor,
       trim(coalesce(f.endereco, '') || ' ' || coalesce(f.numero, ''))::varchar(130) AS endereco_fornecedor,
       f.bairro AS bairro_fornecedor,
       f.cidade AS cidade_fornecedor,
       f.cep AS cep_fornecedor,
       f.uf AS uf_fornecedor,
       t.numero_titulo::varchar(35) AS numero_titulo,
       t.numero_titulo_banco,
       to_char(t.data_emissao, 'YYYYMMDD')::varchar(8) AS data_emissao,
       to_char(t.data_vencimento, CASE WHEN m.codigo_banco = 399 THEN 'DDMMYYYY' ELSE 'YYYYMMDD' END)::varchar(8)
           AS data_vencimento,
       t.data_vencimento AS data_vencimento_sem_formato,
       t.data_vencimento_original,
       to_char(t.data_desconto, 'YYYYMMDD')::varchar(8) AS data_desconto,
       t.data_desconto AS data_desconto1,
       p.data_pagamento AS data_pagamento_sem_formato,
       m.valor AS valor_bruto,
       m.valor_documento,
       t.valor_titulo AS valor_nominal_titulo,
       coalesce(t.desconto, 0) AS desconto,
       t.tipo_desconto,
       coalesce(t.desconto_diario, 0) AS desconto_diario,
       coalesce(t.despesas, 0) AS despesas,
       coalesce(t.abatimento, 0) AS abatimento,
       coalesce(t.multa, 0) AS multa,
       coalesce(t.mora_diaria, 0) AS mora_diaria,
       coalesce(t.taxa_boleto, 0) AS taxa_boleto,
       m.modalidade_pagamento,
       m.finalidade_doc::varchar(5) AS finalidade_doc,
       m.tipo_documento,
       CASE WHEN m.codigo_banco = 33 THEN m.tipo_conta
            WHEN m.tipo_conta = 'CC' THEN '1'
            WHEN m.tipo_conta = 'PP' THEN '2'
            WHEN m.tipo_conta ~ '^[0-9]+$' THEN (m.tipo_conta::numeric)::varchar
            ELSE m.tipo_conta END::varchar(2) AS tipo_conta,
       m.tipo_conta AS tipo_conta_titulo_pagar,
       m.codigo_banco AS codigo_banco_modalidade,
       m.codigo_banco_fornecedor,
       m.codigo_agencia_fornecedor,
       m.digito_agencia_fornecedor,
       m.conta_corrente_fornecedor AS conta_corrente,
       m.digito_conta_fornecedor AS digito_conta_corrente,
       CASE WHEN length(trim(m.digito_conta_fornecedor)) <= 1
            THEN m.conta_corrente_fornecedor
            ELSE m.conta_corrente_fornecedor
                 || left(trim(m.digito_conta_fornecedor), length(trim(m.digito_conta_fornecedor)) - 1)
       END::varchar(30) AS conta_corrente_hsbc,
       CASE WHEN length(trim(m.digito_conta_fornecedor)) <= 1 THEN m.digito_conta_fornecedor
            ELSE right(trim(m.digito_conta_fornecedor), 1) END::varchar(2) AS digito_conta_corrente_hsbc,
       CASE WHEN m.codigo_banco IN (399, 341, 1) AND coalesce(trim(m.razao_social_favorecido), '') = ''
            THEN f.razao_social ELSE m.razao_social_favorecido END::varchar(150) AS razao_social_favorecido,
       CASE WHEN m.codigo_banco IN (399, 341, 1) AND coalesce(trim(m.tipo_pessoa_favorecido), '') = ''
            THEN f.tipo_pessoa ELSE m.tipo_pessoa_favorecido END::varchar(1) AS tipo_pessoa_favorecido,
       CASE WHEN m.codigo_banco IN (399, 341, 1) AND coalesce(trim(m.cnpj_cpf_favorecido), '') = ''
            THEN f.cgc ELSE m.cnpj_cpf_favorecido END::varchar(20) AS cnpj_favorecido,
       korva_fin.cpf_remessa(coalesce(nullif(trim(m.cnpj_cpf_favorecido), ''), f.cgc)) AS cpf_favorecido,
       m.codigo_compensacao,
       m.comp_tipo_servico,
       m.indicativo_forma_pagamento,
       m.carteira,
       m.nosso_numero,
       m.fator_vencimento,
       m.campo_livre,
       m.digito_codigo_barra,
       CASE WHEN m.codigo_indice = 1 THEN 9 ELSE m.codigo_indice END AS codigo_indice,
       m.codigo_indice AS codigo_moeda,
       m.linha_digitavel_boleto,
       m.codigo_barra_boleto,
       m.data_vencimento_boleto,
       m.data_pagamento_boleto,
       m.razao_social_pagador,
       m.tipo_pessoa_pagador,
       m.cnpj_cpf_pagador,
       m.razao_social_sacador,
       m.tipo_pessoa_sacador,
       m.cnpj_cpf_sacador,
       m.codigo_receita_tributo,
       m.tipo_contribuinte,
       m.id_contribuinte,
       m.nome_contribuinte,
       m.numero_referencia_tributo,
       m.codigo_divida_ativa,
       m.exercicio,
       m.renavam,
       m.unidade_federativa,
       m.codigo_municipio,
       m.placa,
       m.numero_parcela_notificacao,
       coalesce(m.valor_receita_bruta_acumulada, 0) AS valor_receita_bruta_acumulada,
       coalesce(m.valor_outras_entidades, 0) AS valor_outras_entidades,
       coalesce(m.pagamento_fgts, 0) AS pagamento_fgts,
       m.id_fgts,
       m.numero_lacre_conect_social,
       m.digito_lacre_conect_social,
       'T'::varchar(1) AS origem,
       CASE WHEN m.modalidade_pagamento IN ('45', '47') THEN 1 ELSE 0 END AS remessa_pix,
       (lpad(translate(coalesce(nullif(trim(m.cnpj_cpf_favorecido), ''), f.cgc, ''), '-./', ''), 14, '0')
        || coalesce(bf.codigo_ispb, '') || coalesce(m.tipo_conta, ''))::varchar(40) AS informacao_pix,
       -- Bank 237 (CNAB 240 and PagFor): PIX key and QR code, cheque
       -- instruction, balance-enquiry time, DDA tracking, state registration
       -- of DARJ and GARE.
       m.tipo_chave,
       m.chave_pix,
       m.pix_qrcode,
       m.instrucao,
       to_char(m.hora_consulta_saldo, 'HH24MI')::varchar(4) AS hora_consulta_saldo,
       m.codigo_rastreamento,
       m.moeda,
       m.reconhecimento_divida,
       m.codigo_motivo_alegacao,
       m.inscricao_estadual_tributo
  FROM korva_fin.item_pagamento_eletronico i
  JOIN korva_fin.pagamento_eletronico p ON p.sequencial_pagamento = i.sequencial_pagamento
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_pagar
  JOIN korva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade
  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.banco bf ON bf.codigo_banco::text = ltrim(m.codigo_banco_fornecedor, '0')
UNION ALL
SELECT 'T'::varchar(1),
       x.sequencial_pagamento,
       x.id_item_pagamento_transf,
       0::numeric,
       NULL::numeric,
       p.codigo_empresa,
       c.codigo_empresa,
       e.razao_social,
       e.cnpj,
       coalesce(e.tipo_pessoa, 'J'),
       korva_fin.cpf_remessa(e.cnpj),
       trim(coalesce(e.endereco, '') || ' ' || coalesce(e.numero, ''))::varchar(130),
       NULL::varchar,
       e.cidade,
       e.cep,
       e.uf,
       left(coalesce(x.documento, '') || '/' || coalesce(x.complemento, ''), 35)::varchar(35),
       NULL::varchar,
       '00000000'::varchar(8),
       to_char(p.data_pagamento, 'YYYYMMDD')::varchar(8),
       p.data_pagamento,
       p.data_pagamento,
       NULL::varchar(8),
       NULL::date,
       p.data_pagamento,
       x.valor,
       x.valor,
       x.valor,
       0::numeric, NULL::varchar, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric,
       x.modalidade_pagamento,
       x.finalidade_doc::varchar(5),
       '01'::varchar(2),
       '1'::varchar(2),
       'CC'::varchar(2),
       a.codigo_banco,
       lpad(a.codigo_banco::text, 3, '0')::varchar(3),
       a.codigo_agencia,
       a.digito_agencia,
       c.numero_conta,
       c.digito_conta,
       c.numero_conta::varchar(30),
       c.digito_conta::varchar(2),
       e.razao_social::varchar(150),
       coalesce(e.tipo_pessoa, 'J')::varchar(1),
       e.cnpj::varchar(20),
       korva_fin.cpf_remessa(e.cnpj),
       NULL::varchar, NULL::varchar, '1'::varchar(2),
       NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar,
       NULL::numeric, NULL::numeric,
       NULL::varchar, NULL::varchar, NULL::date, NULL::date,
       NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar,
       NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar,
       NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar,
       0::numeric, 0::numeric, 0::numeric,
       NULL::varchar, NULL::varchar, NULL::varchar,
       'X'::varchar(1),
       coalesce(p.remessa_pix, 0),
       (lpad(translate(coalesce(e.cnpj, ''), '-./', ''), 14, '0') || coalesce(b.codigo_ispb, '') || '1')::varchar(40),
       NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar, NULL::varchar(4), NULL::varchar, NULL::varchar,
       NULL::varchar, NULL::varchar, NULL::varchar
  FROM korva_fin.item_pagamento_transferencia x
  JOIN korva_fin.pagamento_eletronico p ON p.sequencial_pagamento = x.sequencial_pagamento
  JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = x.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = c.codigo_empresa;

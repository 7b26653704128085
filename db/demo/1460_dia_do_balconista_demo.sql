-- What a new clerk needs to get through a day on the demo rows.

-- The closed CT-e in typing carry their access keys, as the CT-e form gives
-- them when it closes one: state 51, year and month of issue, the company's
-- CNPJ, model 57, the series and number, form 1, the id as the code and the
-- modulus-11 check digit (weights 2 to 9 from the right; a remainder of 0
-- or 1 gives 0). The demo's manager authorises them under these keys.
WITH base AS (
    SELECT c.id_cte,
           '51' || to_char(c.data_emissao, 'YYMM') || '11222333000181' || '57'
           || lpad(c.serie::text, 3, '0') || lpad(c.numero_documento::bigint::text, 9, '0') || '1'
           || lpad(c.id_cte::bigint::text, 8, '0') AS corpo
      FROM korva_fis.cte c
     WHERE c.id_cte IN (97001, 97009) AND c.chave_acesso IS NULL AND c.fechado = 1
), soma AS (
    SELECT b.id_cte, b.corpo,
           sum(substr(b.corpo, 44 - i, 1)::integer * (2 + (i - 1) % 8)) % 11 AS resto
      FROM base b, generate_series(1, 43) AS i
     GROUP BY b.id_cte, b.corpo
)
UPDATE korva_fis.cte c
   SET chave_acesso = s.corpo || CASE WHEN s.resto < 2 THEN 0 ELSE 11 - s.resto END
  FROM soma s
 WHERE c.id_cte = s.id_cte;

-- The boletos of bank 341's titles: the collection kind prints on the Itaú
-- wallet 109 (protest 5 days after the due date), the account of "NF 8002/1"
-- (91001) is in homologation for it, so its first boleto is stored with the
-- homologation warning, and the titles of invoices 8002 and 7781 name their
-- invoice in the instructions.
UPDATE korva_fin.especie_cobranca SET codigo_carteira = 9109
 WHERE id_especie_cobranca = 91 AND codigo_carteira IS NULL
   AND EXISTS (SELECT 1 FROM korva_fin.carteira WHERE codigo_carteira = 9109);
INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
                                          versao_patch, homologado)
SELECT 14601, 91, 91001, '1.0', NULL
 WHERE EXISTS (SELECT 1 FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 91001)
   AND NOT EXISTS (SELECT 1 FROM korva_fin.homologacao_boleto
                    WHERE sequencial_conta_corrente = 91001 AND id_especie_cobranca = 91);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa) VALUES
    (14601, 8002, 1), (14602, 7781, 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT v.id, v.titulo, v.nota
  FROM (VALUES (14601, 92003, 14601), (14602, 77811, 14602), (14603, 77812, 14602), (14604, 77813, 14602))
       AS v (id, titulo, nota)
 WHERE EXISTS (SELECT 1 FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = v.titulo)
ON CONFLICT DO NOTHING;

-- The person kind follows the registration number: a CNPJ (14 digits) is a
-- legal person 'J', a CPF (11 digits) a natural one 'F'. The issuers of the
-- imported documents and the registers typed without a kind get theirs.
UPDATE korva_ven.entidade
   SET tipo_entidade = CASE length(korva.so_numero(cpf_cnpj)) WHEN 14 THEN 'J' ELSE 'F' END
 WHERE length(korva.so_numero(cpf_cnpj)) IN (11, 14)
   AND (tipo_entidade IS NULL
        OR (tipo_entidade IN ('F', 'J')
            AND tipo_entidade <> CASE length(korva.so_numero(cpf_cnpj)) WHEN 14 THEN 'J' ELSE 'F' END));
UPDATE korva_mat.fornecedor
   SET tipo_pessoa = CASE length(korva.so_numero(cgc)) WHEN 14 THEN 'J' ELSE 'F' END
 WHERE length(korva.so_numero(cgc)) IN (11, 14)
   AND coalesce(tipo_pessoa, '') <> CASE length(korva.so_numero(cgc)) WHEN 14 THEN 'J' ELSE 'F' END
   AND coalesce(tipo_pessoa, '') IN ('', 'F', 'J');
UPDATE korva_fin.cliente
   SET tipo_pessoa = CASE length(korva.so_numero(cgc)) WHEN 14 THEN 'J' ELSE 'F' END
 WHERE length(korva.so_numero(cgc)) IN (11, 14)
   AND coalesce(tipo_pessoa, '') <> CASE length(korva.so_numero(cgc)) WHEN 14 THEN 'J' ELSE 'F' END
   AND coalesce(tipo_pessoa, '') IN ('', 'F', 'J');

-- "PG-07" (a forecast) passed its acceptance, so it can be paid; and a title
-- paid today by a cheque not yet printed on account 77310 waits for
-- "Impressão dos Cheques".
UPDATE korva_fin.titulo_pagar SET data_aprovacao_pagto = current_date - 1
 WHERE sequencial_titulo_pagar = 8007 AND data_aprovacao_pagto IS NULL;
INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, valor_titulo, data_emissao, data_vencimento_original,
     data_vencimento, origem, usuario_criacao, situacao_aprovacao, valor_pago, data_baixa, valor_carteira)
SELECT 14610, 'PG-10', 1, 1, 101, 1, 1, 1250.00, 1250.00, current_date - 10, current_date, current_date, 'D',
       'SUPERVISOR', 'A', 1250.00, current_date, 0
 WHERE EXISTS (SELECT 1 FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 7731)
   AND EXISTS (SELECT 1 FROM korva_mat.fornecedor WHERE codigo_fornecedor = 101)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
                                          codigo_especie_movimento, documento, valor, situacao, codigo_empresa, nominal)
SELECT 14611, 7731, current_date, 'CHE', 'CHE', '-', 1250.00, 'N', 1,
       (SELECT razao_social FROM korva_mat.fornecedor WHERE codigo_fornecedor = 101)
 WHERE EXISTS (SELECT 1 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 14610)
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                        data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
                                        codigo_tipo_baixa, usuario)
SELECT 14612, 14610, 14611, current_date, 1250.00, 0, 0, 1250.00, 11, 'SUPERVISOR'
 WHERE EXISTS (SELECT 1 FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 14611)
ON CONFLICT (sequencial_pagamento_titulo) DO NOTHING;

-- A typed incoming invoice of the cattle supplier 101 with its cattle purchase
-- order: its items can be added ("Adiciona"), unlike those of 10231, which
-- was imported from its XML and keeps the XML's items.
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_entidade, tipo_frete, valor_total, data_emissao)
SELECT 14621, 1001, 'C', 96000.00, korva.agora()::date - 2
 WHERE EXISTS (SELECT 1 FROM korva_ven.entidade WHERE id_entidade = 1001)
ON CONFLICT (id_ordem_compra_gado) DO NOTHING;
INSERT INTO korva_mat.nota_entrada
SELECT (jsonb_populate_record(NULL::korva_mat.nota_entrada,
            to_jsonb(n) || jsonb_build_object(
                'sequencial_nota_entrada', 14620, 'nota_entrada', 10301, 'importada', 0,
                -- The supplier's key of NF-e 10301, series 1, with its check digit.
                'chave_acesso_nfe',
                (SELECT y.b || CASE WHEN y.r < 2 THEN 0 ELSE 11 - y.r END
                   FROM (SELECT x.b, sum(substr(x.b, 44 - i, 1)::integer * (2 + (i - 1) % 8)) % 11 AS r
                           FROM (SELECT '51' || to_char(korva.agora() - interval '1 day', 'YYMM') || '22333444000190'
                                        || '55' || '001' || '000010301' || '1' || '00010301' AS b) x,
                                generate_series(1, 43) AS i
                          GROUP BY x.b) y),
                'senha', (SELECT coalesce(max(senha), 0) + 1 FROM korva_mat.nota_entrada),
                'data_emissao', korva.agora()::date - 1, 'data_entrada', korva.agora()::date,
                'total_produtos', 96000.00, 'valor_total', 96000.00,
                'observacoes', 'Lote de 60 bois gordos (digitada)'))).*
  FROM korva_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = 1
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO korva_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada,
                                                     id_ordem_compra_gado)
SELECT 14622, 14620, 14621
 WHERE EXISTS (SELECT 1 FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 14620)
   AND EXISTS (SELECT 1 FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 14621)
ON CONFLICT (id_nota_entrada_ord_comp_gado) DO NOTHING;

-- The nature 1556 (material for use or consumption) has its PIS/COFINS credit
-- base and type, so an item typed with it is accepted.
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito)
SELECT 1556, 2 WHERE NOT EXISTS (SELECT 1 FROM korva_fis.base_credito_cfop WHERE codigo_natureza_operacao = 1556)
   AND EXISTS (SELECT 1 FROM korva_fis.base_credito_pis_cofins WHERE codigo_credito = 2);
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito)
SELECT 1556, 1 WHERE NOT EXISTS (SELECT 1 FROM korva_fis.tipo_credito_cfop WHERE codigo_natureza_operacao = 1556)
   AND EXISTS (SELECT 1 FROM korva_fis.tipo_credito_pis_cofins WHERE codigo_credito = 1);

-- The materials the imported documents map to have their own unit as a
-- conversion (factor 1, the default): an item in that unit, the NF-e's
-- kilograms of quinoa or the CT-e's freight service ("UN"), is saved.
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator, unidade_default)
SELECT m.codigo_material, m.codigo_unidade_medida, 1, 1
  FROM korva_mat.material m
 WHERE m.codigo_material IN (23001, 23002, 23003, 23004) AND m.codigo_unidade_medida IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM korva_mat.conversao_unidade_material c
                    WHERE c.codigo_material = m.codigo_material AND c.codigo_unidade_medida = m.codigo_unidade_medida);

-- Every key sequence past the demo's own keys: a key the clerk's work draws
-- never meets a demo row (a sequence "sq_<table>" feeds its table's
-- one-column numeric key).
DO $$
DECLARE
    r record;
    v_max numeric;
BEGIN
    FOR r IN
        SELECT s.schemaname, s.sequencename, c.relname AS tabela, a.attname AS coluna
          FROM pg_sequences s
          JOIN pg_namespace n ON n.nspname = s.schemaname
          JOIN pg_class c ON c.relnamespace = n.oid AND c.relkind = 'r' AND c.relname = substr(s.sequencename, 4)
          JOIN pg_index i ON i.indrelid = c.oid AND i.indisprimary AND i.indnatts = 1
          JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = i.indkey[0]
         WHERE s.schemaname LIKE 'korva%' AND s.sequencename LIKE 'sq\_%'
           AND format_type(a.atttypid, a.atttypmod) ~ '^(numeric|integer|bigint|smallint)'
    LOOP
        EXECUTE format('SELECT max(%I) FROM %I.%I', r.coluna, r.schemaname, r.tabela) INTO v_max;
        IF v_max IS NOT NULL AND v_max >= 1 THEN
            EXECUTE format('SELECT setval(%L, greatest(%s, coalesce((SELECT last_value FROM pg_sequences '
                           'WHERE schemaname = %L AND sequencename = %L), 1)))',
                           r.schemaname || '.' || r.sequencename, trunc(v_max), r.schemaname, r.sequencename);
        END IF;
    END LOOP;
END $$;

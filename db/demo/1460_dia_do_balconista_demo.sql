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

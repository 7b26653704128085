-- Per CT-e the words the pages and texts show: the issuer's CNPJ (digits of
-- the company's CGC), situation and form descriptions, the kind of CT-e, the
-- category's manual and outside-issue flags and the entity taking the service
-- by its role (0 sender, 1 shipper, 2 receiver, 3 recipient, 4 the taker).
CREATE OR REPLACE VIEW korva_fis.v_cte AS
    SELECT c.id_cte,
           korva.so_numero(e.cgc) AS cnpj_emitente,
           CASE c.situacao
             WHEN 'D' THEN 'DIGITAÇÃO'
             WHEN 'P' THEN 'EM PROCESSAMENTO'
             WHEN 'A' THEN 'AUTORIZADO'
             WHEN 'C' THEN 'CANCELADO'
             WHEN 'G' THEN 'DENEGADO'
             ELSE c.situacao
           END::varchar AS descricao_situacao,
           korva_nfe.descricao_forma_emissao(c.forma_emissao) AS descricao_forma_emissao,
           CASE c.tipo_cte
             WHEN 0 THEN 'Normal'
             WHEN 1 THEN 'Complemento de Valores'
             WHEN 2 THEN 'Anulação de Valores'
             WHEN 3 THEN 'Substitutivo'
           END::varchar AS descricao_tipo_cte,
           coalesce(cat.documento_manual, 0) AS documento_manual,
           coalesce(cat.documento_emitido_fora_sistema, 0) AS documento_emitido_fora_sistema,
           CASE c.tomador_papel
             WHEN 0 THEN c.remetente_id_entidade
             WHEN 1 THEN c.expedidor_id_entidade
             WHEN 2 THEN c.recebedor_id_entidade
             WHEN 3 THEN c.destinatario_id_entidade
             ELSE c.tomador_id_entidade
           END AS tomador_servico_id_entidade
      FROM korva_fis.cte c
      LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
      LEFT JOIN korva_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte;

GRANT SELECT ON korva_fis.v_cte TO korva_user;

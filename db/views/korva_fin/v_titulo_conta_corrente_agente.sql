-- Commissions of agents on a title receivable, with the agent's name, the
-- commission kind, the instruction and the title payable that pays them.
CREATE OR REPLACE VIEW korva_fin.v_titulo_conta_corrente_agente AS
SELECT c.sequencial_titulo_receber,
       c.id_conta_corrente_agente,
       c.codigo_empresa,
       c.data_criacao,
       c.data AS data_liberacao,
       c.status,
       c.codigo_representante,
       r.razao_social,
       c.sequencial_especie_comissao,
       e.descricao AS descricao_especie_comissao,
       c.documento,
       c.valor_base,
       c.aliquota,
       c.valor AS valor_comissao,
       c.tipo_comissao,
       CASE c.tipo_comissao WHEN 'V' THEN 'Venda' WHEN 'R' THEN 'Recebimento' WHEN 'E' THEN 'Estorno' END
           AS descricao_tipo_comissao,
       c.operacao,
       c.sequencial_pedido,
       c.codigo_instrucao_cobranca,
       i.descricao AS descricao_instrucao,
       c.sequencial_titulo_pagar,
       p.data_emissao AS emissao_titulo_pagar,
       p.data_vencimento AS vencimento_titulo_pagar
  FROM korva_fin.conta_corrente_agente c
  LEFT JOIN korva_fin.representante r ON r.codigo_representante = c.codigo_representante
  LEFT JOIN korva_fin.especie_comissao e ON e.sequencial_especie_comissao = c.sequencial_especie_comissao
  LEFT JOIN korva_fin.instrucao_cobranca i ON i.codigo_instrucao_cobranca = c.codigo_instrucao_cobranca
  LEFT JOIN korva_fin.titulo_pagar p ON p.sequencial_titulo_pagar = c.sequencial_titulo_pagar
 WHERE c.sequencial_titulo_receber IS NOT NULL;

GRANT SELECT ON korva_fin.v_titulo_conta_corrente_agente TO korva_user;
